<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ig" sourcelanguage="en">
<context>
    <name>AnswerPointer</name>
    <message>
        <source>To see who represents you, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Iji hụ ndị na-anọchite anya gị, &lt;a href="find"&gt;chọta ebe ntụli aka gị na ndekọ (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see who represents you, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Iji hụ ndị na-anọchite anya gị, chọta ebe ntụli aka gị na ndekọ (Ctrl+F)</translation>
    </message>
    <message>
        <source>&lt;a href="open"&gt;Open polling unit %1 in the registry&lt;/a&gt;</source>
        <translation>&lt;a href="open"&gt;Mepee ebe ntụli aka %1 na ndekọ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open polling unit %1 in the registry</source>
        <translation>Mepee ebe ntụli aka %1 na ndekọ</translation>
    </message>
    <message>
        <source>No polling unit has the code %1.</source>
        <translation>Ọ dịghị ebe ntụli aka nwere kọọdụ %1.</translation>
    </message>
    <message>
        <source>To see who stands for each seat on your ballot, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Iji hụ ndị na-azọ ọkwa nke ọ bụla dị n'akwụkwọ ntụli aka gị, &lt;a href="find"&gt;chọta ebe ntụli aka gị na ndekọ (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see who stands for each seat on your ballot, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Iji hụ ndị na-azọ ọkwa nke ọ bụla dị n'akwụkwọ ntụli aka gị, chọta ebe ntụli aka gị na ndekọ (Ctrl+F)</translation>
    </message>
    <message>
        <source>The dates of the elections are not known here: the election calendar could not be read.</source>
        <translation>A maghị ụbọchị ntụli aka ebe a: enweghị ike ịgụ kalenda ntụli aka.</translation>
    </message>
    <message>
        <source>Election days:</source>
        <translation>Ụbọchị ntụli aka:</translation>
    </message>
    <message>
        <source>%1 (held): %2 — %3</source>
        <translation>%1 (e meela ya): %2 — %3</translation>
    </message>
    <message>
        <source>%1 (%2): %3 — %4</source>
        <translation>%1 (%2): %3 — %4</translation>
    </message>
    <message>
        <source>To see your own ballot and where you vote, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Iji hụ akwụkwọ ntụli aka nke gị na ebe ị ga-atụ vootu, &lt;a href="find"&gt;chọta ebe ntụli aka gị na ndekọ (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see your own ballot and where you vote, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Iji hụ akwụkwọ ntụli aka nke gị na ebe ị ga-atụ vootu, chọta ebe ntụli aka gị na ndekọ (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>Ballot</name>
    <message>
        <source>held on %1</source>
        <translation>e mere ya na %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>taa</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>echi</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>ụbọchị %1 fọdụrụ</translation>
    </message>
    <message>
        <source>Presidential and National Assembly elections</source>
        <translation>Ntụli aka Onyeisiala na nke Ụlọ Omebe Iwu Etiti</translation>
    </message>
    <message>
        <source>Governorship and State House of Assembly elections</source>
        <translation>Ntụli aka Gọvanọ na nke Ụlọ Omebe Iwu Steeti</translation>
    </message>
    <message>
        <source>President</source>
        <translation>Onyeisiala</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Gọvanọ</translation>
    </message>
    <message>
        <source>%1, with the Vice President (one joint ticket)</source>
        <translation>%1, ya na Osote Onyeisiala (ha na-azọkọ otu tiketi)</translation>
    </message>
    <message>
        <source>%1, with the Deputy Governor (one joint ticket)</source>
        <translation>%1, ya na Osote Gọvanọ (ha na-azọkọ otu tiketi)</translation>
    </message>
    <message>
        <source>Ballot</source>
        <translation>Akwụkwọ ntụli aka</translation>
    </message>
    <message>
        <source>%1 ballot</source>
        <translation>Akwụkwọ ntụli aka nke %1</translation>
    </message>
    <message>
        <source>LGA and LCDA chairmen and councillors are on neither ballot: the state's own electoral commission (LASIEC) elects them on other dates.</source>
        <translation>Ndị isi oche na ndị kansịlọ nke Ọchịchị Ime Obodo na LCDA anọghị n'akwụkwọ ntụli aka abụọ a: ụlọ ọrụ na-ahụ maka ntụli aka nke steeti n'onwe ya (LASIEC) na-eme ntụli aka ha n'ụbọchị ndị ọzọ.</translation>
    </message>
    <message>
        <source>Dates as announced by INEC on %1; check INEC's announcements for changes.</source>
        <translation>Ụbọchị ndị a bụ dị ka INEC kwupụtara ha na %1; lelee nkwupụta INEC maka mgbanwe ọ bụla.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held. The occupiers shown are as known in July 2025, before them.</source>
        <translation>E meela ntụli aka izugbe %1. Ndị nọ n'ọkwa e gosiri bụ dị ka a maara ha na Julaị 2025, tupu ntụli aka ahụ.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held.</source>
        <translation>E meela ntụli aka izugbe %1.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held. The occupiers shown are as known in %2, before them.</source>
        <translation>E meela ntụli aka izugbe %1. Ndị nọ n'ọkwa e gosiri bụ dị ka a maara ha na %2, tupu ntụli aka ahụ.</translation>
    </message>
    <message>
        <source>Bring your Permanent Voter Card (PVC).</source>
        <translation>Bute Kaadị Ntụli Aka Na-adịgide Adịgide (PVC) gị.</translation>
    </message>
    <message>
        <source>You can vote only at the polling unit where you registered.</source>
        <translation>I nwere ike ịtụ vootu naanị n'ebe ntụli aka ebe i debanyere aha gị.</translation>
    </message>
    <message>
        <source>You can vote only at the polling unit where you registered; for voters registered here, that is %1.</source>
        <translation>I nwere ike ịtụ vootu naanị n'ebe ntụli aka ebe i debanyere aha gị; maka ndị ntụli aka debanyere aha ha ebe a, ọ bụ %1.</translation>
    </message>
    <message>
        <source>Phones and cameras stay out of the voting cubicle.</source>
        <translation>Ekwentị na igwefoto agaghị abanye n'ime ebe nzuzo a na-atụ vootu.</translation>
    </message>
    <message>
        <source>Voters in the queue when the poll closes may still vote.</source>
        <translation>Ndị ntụli aka nọ n'ahịrị mgbe e mechiri ntụli aka ka nwere ike ịtụ vootu.</translation>
    </message>
    <message>
        <source>INEC sets the opening hours in its guidelines for each election.</source>
        <translation>INEC na-ekpebi oge a ga-emeghe ntụli aka n'ime ntuziaka ya maka ntụli aka ọ bụla.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 (polling unit %4)</source>
        <translation>%1, %2, %3 (ebe ntụli aka %4)</translation>
    </message>
    <message>
        <source>%1: vote at %2</source>
        <translation>%1: tụọ vootu na %2</translation>
    </message>
    <message>
        <source>Tomorrow: %1. Vote at %2 (polling unit %3).</source>
        <translation>Echi: %1. Tụọ vootu na %2 (ebe ntụli aka %3).</translation>
    </message>
    <message>
        <source>Election dates are missing or damaged: %1</source>
        <translation>Ụbọchị ntụli aka adịghị ma ọ bụ mebiri emebi: %1</translation>
    </message>
    <message>
        <source> (running mate: %1)</source>
        <translation> (osote ya: %1)</translation>
    </message>
    <message>
        <source>Candidates on %1:</source>
        <translation>Ndị zọrọ ọkwa na %1:</translation>
    </message>
    <message>
        <source>Candidates:</source>
        <translation>Ndị na-azọ ọkwa:</translation>
    </message>
    <message>
        <source>Candidates: not in this data. The electoral commission publishes the final list; a data update can add it.</source>
        <translation>Ndị na-azọ ọkwa: ha adịghị na data a. Ụlọ ọrụ na-ahụ maka ntụli aka na-ebipụta ndepụta ikpeazụ; mmelite data nwere ike itinye ya.</translation>
    </message>
    <message>
        <source>Candidates: this list names none for this seat.</source>
        <translation>Ndị na-azọ ọkwa: ndepụta a akpọghị aha onye ọ bụla maka ọkwa a.</translation>
    </message>
    <message>
        <source>no candidate listed</source>
        <translation>ọ dịghị onye na-azọ ọkwa e depụtara</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>otu onye na-azọ ọkwa</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>ndị na-azọ ọkwa %1</translation>
    </message>
    <message>
        <source>Candidates as published: %1.</source>
        <translation>Ndị na-azọ ọkwa dị ka e bipụtara ha: %1.</translation>
    </message>
    <message>
        <source>Candidates, %1:</source>
        <translation>Ndị na-azọ ọkwa, %1:</translation>
    </message>
    <message>
        <source>Held on %1</source>
        <translation>E mere ya na %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>The %1 elections were held on %2.</source>
        <translation>E mere ntụli aka %1 n'ụbọchị %2.</translation>
    </message>
    <message>
        <source>The occupiers shown are as known in %1, before them.</source>
        <translation>Ndị nọ n'ọkwa e gosiri bụ dị ka a maara ha na %1, tupu ntụli aka ahụ.</translation>
    </message>
</context>
<context>
    <name>BallotSection</name>
    <message>
        <source>Election dates are missing or damaged: %1</source>
        <translation>Ụbọchị ntụli aka adịghị ma ọ bụ mebiri emebi: %1</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ma ọ bụ</translation>
    </message>
    <message>
        <source>The wards of this LGA vote for different seats: choose a ward or unit for your own ballot.</source>
        <translation>Wọọdụ dị n'Ọchịchị Ime Obodo a na-atụ vootu maka ọkwa dị iche iche: họrọ wọọdụ ma ọ bụ ebe ntụli aka iji hụ akwụkwọ ntụli aka nke gị.</translation>
    </message>
    <message>
        <source>Show all %1 candidates</source>
        <translation>Gosi ndị na-azọ ọkwa %1 niile</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: enweghị ike ịgụ ya (%2)</translation>
    </message>
    <message>
        <source>%1: a folder, not a file</source>
        <translation>%1: ọ bụ folda, ọ bụghị faịlụ</translation>
    </message>
    <message>
        <source>%1: not a regular file (a pipe, socket or device)</source>
        <translation>%1: ọ bụghị faịlụ nkịtị (ọ bụ paịpụ, sọket ma ọ bụ ngwaọrụ)</translation>
    </message>
    <message>
        <source>%1: cannot be read (no such file)</source>
        <translation>%1: enweghị ike ịgụ ya (faịlụ dị otu a adịghị)</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, far more than such a file holds</source>
        <translation>%1: ọ karịrị baịtị %2, nke ukwuu karịa ihe faịlụ dị otu a na-enwe</translation>
    </message>
</context>
<context>
    <name>DataSet</name>
    <message>
        <source>When the office holders were known is not recorded.</source>
        <translation>E dekọghị mgbe a matara ndị nọ n'ọkwa.</translation>
    </message>
    <message>
        <source>Office holders as known on %1, from the data update by %2.</source>
        <translation>Ndị nọ n'ọkwa dị ka a maara ha na %1, site na mmelite data nke %2 bipụtara.</translation>
    </message>
    <message>
        <source>Office holders as known in %1.</source>
        <translation>Ndị nọ n'ọkwa dị ka a maara ha na %1.</translation>
    </message>
    <message>
        <source>as of %1; the %2 election may have changed it</source>
        <translation>dị ka ọ dị na %1; o nwere ike ịbụ na ntụli aka %2 agbanweela ya</translation>
    </message>
    <message>
        <source>The holders below are as of %1; the %2 election may have changed them.</source>
        <translation>Ndị nọ n'ọkwa n'okpuru a bụ dị ka ọ dị na %1; o nwere ike ịbụ na ntụli aka %2 agbanweela ha.</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read it.</source>
        <translation>Enweghị ike ịmepụta folda nwa oge iji gụọ ya.</translation>
    </message>
    <message>
        <source>A newer update (number %1) is in use.</source>
        <translation>A na-eji mmelite ka ọhụrụ (nọmba %1) eme ihe.</translation>
    </message>
</context>
<context>
    <name>DataUpdate</name>
    <message>
        <source>The update file could not be opened (%1). Check that it is still there and that you may read it.</source>
        <translation>Enweghị ike imepe faịlụ mmelite ahụ (%1). Lelee ma ọ ka dị ebe ahụ, nakwa ma i nwere ikike ịgụ ya.</translation>
    </message>
    <message>
        <source>This is not a file but a folder, pipe or device, so it was not used. Choose the update file itself.</source>
        <translation>Nke a abụghị faịlụ kama ọ bụ folda, paịpụ ma ọ bụ ngwaọrụ, ya mere e jighị ya mee ihe. Họrọ faịlụ mmelite ahụ n'onwe ya.</translation>
    </message>
    <message>
        <source>This file is empty, so it is not a Vantrel data update. Download the update again.</source>
        <translation>Faịlụ a enweghị ihe ọ bụla n'ime ya, ya mere ọ bụghị mmelite data Vantrel. Budata mmelite ahụ ọzọ.</translation>
    </message>
    <message>
        <source>This is not a Vantrel data update, so it was not used. Choose the .vantrel file you received from the publisher.</source>
        <translation>Nke a abụghị mmelite data Vantrel, ya mere e jighị ya mee ihe. Họrọ faịlụ .vantrel i nwetara n'aka onye mbipụta.</translation>
    </message>
    <message>
        <source>This update file is damaged or incomplete (%1), so it was not used. Download it again.</source>
        <translation>Faịlụ mmelite a mebiri emebi ma ọ bụ ezughị ezu (%1), ya mere e jighị ya mee ihe. Budata ya ọzọ.</translation>
    </message>
    <message>
        <source>This update file holds %1, which no update holds, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Faịlụ mmelite a nwere %1 n'ime ya, nke mmelite ọ bụla anaghị enwe, ya mere e jighị ya mee ihe. Rịọ onye mbipụta ziri ezi ka o nye gị mmelite.</translation>
    </message>
    <message>
        <source>This update file holds %1 twice, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Faịlụ mmelite a nwere %1 ugboro abụọ, ya mere e jighị ya mee ihe. Rịọ onye mbipụta ziri ezi ka o nye gị mmelite.</translation>
    </message>
    <message>
        <source>This update holds a file this version of Vantrel does not know (%1), so it was not used. It may be meant for a newer version of Vantrel.</source>
        <translation>Mmelite a nwere faịlụ nke ụdị Vantrel a amaghị (%1), ya mere e jighị ya mee ihe. O nwere ike ịbụ na e mere ya maka ụdị Vantrel ka ọhụrụ.</translation>
    </message>
    <message>
        <source>This update file holds a %1 far larger than any real one, so it was not used.</source>
        <translation>Faịlụ mmelite a nwere %1 nke buru ibu karịa nke ọ bụla n'ezie ọtụtụ ugboro, ya mere e jighị ya mee ihe.</translation>
    </message>
    <message>
        <source>This update file unpacks to far more than any real update (it may be made to fill the disk), so it was not used.</source>
        <translation>Mgbe e wepụtara ihe dị n'ime faịlụ mmelite a, ọ na-ebu ibu karịa mmelite ọ bụla n'ezie nke ukwuu (o nwere ike ịbụ na e mere ya ka o jupụta diski), ya mere e jighị ya mee ihe.</translation>
    </message>
    <message>
        <source>This archive holds no MANIFEST, so it is not a Vantrel data update and was not used.</source>
        <translation>Ngwugwu faịlụ a enweghị MANIFEST, ya mere ọ bụghị mmelite data Vantrel, e jighịkwa ya mee ihe.</translation>
    </message>
    <message>
        <source>This update carries no signature, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Mmelite a enweghị mbinye aka, ya mere e jighị ya mee ihe. Rịọ onye mbipụta ziri ezi ka o nye gị mmelite.</translation>
    </message>
    <message>
        <source>The signature of this update (MANIFEST.minisig) is damaged, so it was not used. Download the update again.</source>
        <translation>Mbinye aka mmelite a (MANIFEST.minisig) mebiri emebi, ya mere e jighị ya mee ihe. Budata mmelite ahụ ọzọ.</translation>
    </message>
    <message>
        <source>This installation trusts no update publisher, so no data update can be used. Its settings must name the publisher's key.</source>
        <translation>Vantrel dị na ngwaọrụ a atụkwasịghị onye mbipụta mmelite ọ bụla obi, ya mere enweghị ike iji mmelite data ọ bụla mee ihe. Ntọala ya ga-enwerịrị igodo onye mbipụta ahụ.</translation>
    </message>
    <message>
        <source>This file is not signed by a publisher this installation trusts, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Ọ bụghị onye mbipụta Vantrel dị na ngwaọrụ a tụkwasịrị obi bịanyere aka na faịlụ a, ya mere e jighị ya mee ihe. Rịọ onye mbipụta ziri ezi ka o nye gị mmelite.</translation>
    </message>
    <message>
        <source>This update has been changed since it was signed (%1 does not match its signature), so it was not used.</source>
        <translation>E gbanweela mmelite a kemgbe e bịanyere aka na ya (%1 adabaghị na mbinye aka ya), ya mere e jighị ya mee ihe.</translation>
    </message>
    <message>
        <source>This update's MANIFEST cannot be read (%1), so it was not used. Ask the publisher for a corrected update.</source>
        <translation>Enweghị ike ịgụ MANIFEST nke mmelite a (%1), ya mere e jighị ya mee ihe. Rịọ onye mbipụta ka o nye gị mmelite e meziri emezi.</translation>
    </message>
    <message>
        <source>This update holds %1, which its MANIFEST does not list, so it was not used.</source>
        <translation>Mmelite a nwere %1, nke MANIFEST ya edepụtaghị, ya mere e jighị ya mee ihe.</translation>
    </message>
    <message>
        <source>This update is incomplete: its MANIFEST lists %1, which the file does not hold, so it was not used. Download it again.</source>
        <translation>Mmelite a ezughị ezu: MANIFEST ya depụtara %1, mana ọ dịghị n'ime faịlụ ahụ, ya mere e jighị ya mee ihe. Budata ya ọzọ.</translation>
    </message>
    <message>
        <source>The %1 in this update cannot be used (%2), so the update was not used. Ask the publisher for a corrected update.</source>
        <translation>Enweghị ike iji %1 dị na mmelite a mee ihe (%2), ya mere e jighị mmelite ahụ mee ihe. Rịọ onye mbipụta ka o nye gị mmelite e meziri emezi.</translation>
    </message>
    <message>
        <source>The %1 and %2 in this update do not agree (%3), so it was not used.</source>
        <translation>%1 na %2 dị na mmelite a ekwekọghị (%3), ya mere e jighị ya mee ihe.</translation>
    </message>
    <message>
        <source>The update could not be unpacked (%1). Make room on the disk and try again.</source>
        <translation>Enweghị ike iwepụta ihe dị n'ime mmelite ahụ (%1). Mee ohere na diski ma nwaa ọzọ.</translation>
    </message>
    <message>
        <source>its trusted comment</source>
        <translation>nkọwa ya a tụkwasịrị obi</translation>
    </message>
    <message>
        <source>the archive ends early</source>
        <translation>ngwugwu faịlụ ahụ kwụsịrị tupu oge ya</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>ncheta ngwaọrụ agwụla</translation>
    </message>
    <message>
        <source>a link named %1</source>
        <translation>njikọ aha ya bụ %1</translation>
    </message>
    <message>
        <source>a folder named %1</source>
        <translation>folda aha ya bụ %1</translation>
    </message>
    <message>
        <source>a device or pipe named %1</source>
        <translation>ngwaọrụ ma ọ bụ paịpụ aha ya bụ %1</translation>
    </message>
    <message>
        <source>the path %1 in place of a file name</source>
        <translation>ụzọ faịlụ %1 n'ọnọdụ aha faịlụ</translation>
    </message>
    <message>
        <source>it lists no polling unit</source>
        <translation>o depụtaghị ebe ntụli aka ọ bụla</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folda %1 adịghị</translation>
    </message>
    <message>
        <source>This computer lacks a part of Vantrel that reads update files (%1), so no update can be used. Reinstall Vantrel.</source>
        <translation>Kọmputa a enweghị otu akụkụ Vantrel na-agụ faịlụ mmelite (%1), ya mere enweghị ike iji mmelite ọ bụla mee ihe. Tinyegharịa Vantrel.</translation>
    </message>
</context>
<context>
    <name>DataUpdates</name>
    <message>
        <source>Polling units (%1)</source>
        <translation>Ebe ntụli aka (%1)</translation>
    </message>
    <message>
        <source>Wards and their seats (%1)</source>
        <translation>Wọọdụ na ọkwa ha (%1)</translation>
    </message>
    <message>
        <source>Election days (%1)</source>
        <translation>Ụbọchị ntụli aka (%1)</translation>
    </message>
    <message>
        <source>Office holders (%1)</source>
        <translation>Ndị nọ n'ọkwa (%1)</translation>
    </message>
    <message>
        <source>the update of %1 by %2, number %3, key %4, kept in %5</source>
        <translation>mmelite nke %1 site n'aka %2, nọmba %3, igodo %4, e chekwara na %5</translation>
    </message>
    <message>
        <source>shipped with Vantrel %1</source>
        <translation>data soro Vantrel %1 bịa</translation>
    </message>
    <message>
        <source>Vantrel data updates (*.vantrel)</source>
        <translation>Mmelite data Vantrel (*.vantrel)</translation>
    </message>
    <message>
        <source>Data update</source>
        <translation>Mmelite data</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read the update.</source>
        <translation>Enweghị ike ịmepụta folda nwa oge iji gụọ mmelite ahụ.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Enweghị ike ịmepụta folda %1.</translation>
    </message>
    <message>
        <source>The update changed while it was being kept.</source>
        <translation>Mmelite ahụ gbanwere mgbe a na-echekwa ya.</translation>
    </message>
    <message>
        <source>The update could not be kept, so it was not used: %1</source>
        <translation>Enweghị ike ichekwa mmelite ahụ, ya mere e jighị ya mee ihe: %1</translation>
    </message>
    <message>
        <source>The update is in use.</source>
        <translation>A na-eji mmelite ahụ eme ihe ugbu a.</translation>
    </message>
    <message>
        <source>Its polling units are used from the next start of Vantrel.</source>
        <translation>A ga-amalite iji ebe ntụli aka ya mee ihe mgbe ọzọ Vantrel malitere.</translation>
    </message>
    <message>
        <source>The shipped data set's description could not be read: %1</source>
        <translation>Enweghị ike ịgụ nkọwa data soro Vantrel bịa: %1</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>Nke a na-eji ugbu a: %1</translation>
    </message>
    <message>
        <source>From the next start: %1</source>
        <translation>Site na mgbe ọzọ Vantrel malitere: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Ebe o si: %1</translation>
    </message>
    <message>
        <source>Source: %1 (as of %2)</source>
        <translation>Isi iyi: %1 (dị ka ọ dị na %2)</translation>
    </message>
    <message>
        <source>The update's note: %1</source>
        <translation>Ndetu mmelite ahụ: %1</translation>
    </message>
    <message>
        <source>Update files not used:</source>
        <translation>Faịlụ mmelite e jighị mee ihe:</translation>
    </message>
    <message>
        <source>Searched for updates in: %1</source>
        <translation>E chọrọ mmelite na: %1</translation>
    </message>
    <message>
        <source>The update %1 could not be set aside.</source>
        <translation>Enweghị ike itinye mmelite %1 n'akụkụ.</translation>
    </message>
    <message>
        <source>The update was set aside in %1. From the next start, Vantrel uses the data shipped with it or another update installed.</source>
        <translation>E tinyela mmelite ahụ n'akụkụ na %1. Site na mgbe ọzọ Vantrel malitere, ọ ga-eji data soro ya bịa ma ọ bụ mmelite ọzọ e wụnyere eme ihe.</translation>
    </message>
    <message>
        <source>Candidates (%1)</source>
        <translation>Ndị na-azọ ọkwa (%1)</translation>
    </message>
    <message>
        <source>Not in this data: a data update can bring the commission's list.</source>
        <translation>Ọ dịghị na data a: mmelite data nwere ike iweta ndepụta ụlọ ọrụ na-ahụ maka ntụli aka.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>A jụrụ ya: %1</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Data in use</source>
        <translation>Data a na-eji</translation>
    </message>
    <message>
        <source>The data Vantrel uses, and where it comes from:</source>
        <translation>Data Vantrel na-eji, na ebe o si:</translation>
    </message>
    <message>
        <source>Stop using this update</source>
        <translation>Kwụsị iji mmelite a</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
</context>
<context>
    <name>DatabaseLoader</name>
    <message>
        <source>the file is empty</source>
        <translation>faịlụ ahụ enweghị ihe ọ bụla n'ime ya</translation>
    </message>
    <message>
        <source>it starts with a byte-order mark, which a database in UTF-8 must not have</source>
        <translation>ọ na-amalite na byte-order mark (BOM), nke ọdụ data dị na UTF-8 ekwesịghị inwe</translation>
    </message>
    <message>
        <source>it ends in the middle of a record after %1 bytes, so it is cut short</source>
        <translation>ọ na-akwụsị n'etiti otu ndekọ mgbe baịtị %1 gachara, ya mere e bepụla akụkụ ya</translation>
    </message>
    <message>
        <source>it is not a JSON list of polling units</source>
        <translation>ọ bụghị ndepụta ebe ntụli aka na JSON</translation>
    </message>
    <message>
        <source>it is not valid JSON in UTF-8 at byte %1</source>
        <translation>ọ bụghị JSON UTF-8 ziri ezi na baịtị nke %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB, far more than a polling-unit database holds (a million units take about 151 MB)</source>
        <translation>%1: ọ karịrị %2 MiB, nke ukwuu karịa ihe ọdụ data ebe ntụli aka na-enwe (otu nde ebe ntụli aka na-ewe ihe dị ka 151 MB)</translation>
    </message>
    <message>
        <source>%1: the file changed while it was read (it was cut, written or replaced); start the program again once it is complete</source>
        <translation>%1: faịlụ ahụ gbanwere mgbe a na-agụ ya (e bepụrụ akụkụ ya, e dere ihe n'ime ya ma ọ bụ e ji faịlụ ọzọ dochie ya); malitegharịa mmemme ahụ mgbe faịlụ ahụ zuru ezu</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: enweghị ike ịgụ ya (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (not enough memory for %2 bytes)</source>
        <translation>%1: enweghị ike ịgụ ya (ncheta ngwaọrụ ezughị maka baịtị %2)</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Cut</source>
        <translation>Bipụ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Detuo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Mado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Họrọ ihe niile</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Polling-unit code or name, e.g. 24/01/01/001 or st joseph (Ctrl+F)</source>
        <translation>Kọọdụ ma ọ bụ aha ebe ntụli aka, dị ka 24/01/01/001 ma ọ bụ st joseph (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find a polling unit</source>
        <translation>Chọta ebe ntụli aka</translation>
    </message>
    <message>
        <source>Type the code on your voter card or words of the unit's name; matches are listed below</source>
        <translation>Dee kọọdụ dị na kaadị ntụli aka gị ma ọ bụ okwu sitere n'aha ebe ntụli aka ahụ; ihe ndị dabara ga-apụta n'okpuru</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>enweghị kọọdụ</translation>
    </message>
    <message>
        <source>LGA %1 — %2</source>
        <translation>Ọchịchị Ime Obodo %1 — %2</translation>
    </message>
    <message>
        <source>Ward %1, %2 — %3</source>
        <translation>Wọọdụ %1, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 — %2, %3 — %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>na ndị ọzọ %1</translation>
    </message>
    <message>
        <source>No polling unit, ward or LGA matches “%1”.</source>
        <translation>Ọ dịghị ebe ntụli aka, wọọdụ ma ọ bụ Ọchịchị Ime Obodo dabara na “%1”.</translation>
    </message>
    <message>
        <source>Polling-unit codes of Lagos State begin with 24.</source>
        <translation>Kọọdụ ebe ntụli aka nke Steeti Lagos na-amalite na 24.</translation>
    </message>
    <message>
        <source>No LGA has the code %1.</source>
        <translation>Ọ dịghị Ọchịchị Ime Obodo nwere kọọdụ %1.</translation>
    </message>
    <message>
        <source>The LGA %1 (%2) exists, but has no ward %3.</source>
        <translation>Ọchịchị Ime Obodo %1 (%2) dị, mana o nweghị wọọdụ %3.</translation>
    </message>
    <message>
        <source>The ward %1 (%2, %3) exists, but has no unit %4.</source>
        <translation>Wọọdụ %1 (%2, %3) dị, mana o nweghị ebe ntụli aka %4.</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>Otu ihe dabara</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>Ihe %1 dabara</translation>
    </message>
    <message>
        <source>No exact match: 1 near match</source>
        <translation>Ọ dịghị ihe dabara kpọmkwem: otu ihe fọrọ nke nta ka ọ daba</translation>
    </message>
    <message>
        <source>No exact match: %1 near matches</source>
        <translation>Ọ dịghị ihe dabara kpọmkwem: ihe %1 fọrọ nke nta ka ha daba</translation>
    </message>
    <message>
        <source>%1 matches; near matches follow the exact ones</source>
        <translation>Ihe %1 dabara; ndị fọrọ nke nta ka ha daba na-eso ndị dabara kpọmkwem</translation>
    </message>
    <message>
        <source>Getting the list of polling units ready…</source>
        <translation>A na-akwado ndepụta ebe ntụli aka…</translation>
    </message>
    <message>
        <source>Clear the find field</source>
        <translation>Hichapụ ihe i dere n'igbe nchọta</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Ebe ndị a chọtara</translation>
    </message>
</context>
<context>
    <name>FindSuggestion</name>
    <message>
        <source>the ward %1 (%2)</source>
        <translation>wọọdụ %1 (%2)</translation>
    </message>
    <message>
        <source>the polling unit %1 (%2, %3)</source>
        <translation>ebe ntụli aka %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Looking for %1? &lt;a href="open"&gt;Open it in the registry&lt;/a&gt;</source>
        <translation>Ị na-achọ %1? &lt;a href="open"&gt;Mepee ya na ndekọ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Looking for %1? Open it in the registry</source>
        <translation>Ị na-achọ %1? Mepee ya na ndekọ</translation>
    </message>
</context>
<context>
    <name>KeyboardPaths</name>
    <message>
        <source>Keys: %1</source>
        <translation>Igodo: %1</translation>
    </message>
    <message>
        <source>Notes password, export and import, language (%1)</source>
        <translation>Okwuntughe ndetu, mbupụ na mbubata, asụsụ (%1)</translation>
    </message>
    <message>
        <source>📸 Capture Result Sheet</source>
        <translation>📸 See foto akwụkwọ nsonaazụ</translation>
    </message>
</context>
<context>
    <name>OfficeTables</name>
    <message>
        <source>1. STATE EXECUTIVE</source>
        <translation>1. ỌCHỊCHỊ STEETI</translation>
    </message>
    <message>
        <source>1. STATE EXECUTIVE (GOVERNOR &amp; DEPUTY)</source>
        <translation>1. ỌCHỊCHỊ STEETI (GỌVANỌ NA OSOTE YA)</translation>
    </message>
    <message>
        <source>2. THE SENATE</source>
        <translation>2. SỊNETỊ</translation>
    </message>
    <message>
        <source>2. THE SENATE (NATIONAL ASSEMBLY - 3 SEATS)</source>
        <translation>2. SỊNETỊ (ỤLỌ OMEBE IWU ETITI - ỌKWA 3)</translation>
    </message>
    <message>
        <source>3. HOUSE OF REPS</source>
        <translation>3. ỤLỌ NDỊ NNỌCHITE ANYA</translation>
    </message>
    <message>
        <source>3. HOUSE OF REPRESENTATIVES (24 FEDERAL CONSTITUENCIES)</source>
        <translation>3. ỤLỌ NDỊ NNỌCHITE ANYA (MPAGHARA NTỤLI AKA GỌỌMENTỊ ETITI 24)</translation>
    </message>
    <message>
        <source>4. STATE ASSEMBLY</source>
        <translation>4. ỤLỌ OMEBE IWU STEETI</translation>
    </message>
    <message>
        <source>4. LAGOS STATE HOUSE OF ASSEMBLY (40 SEATS)</source>
        <translation>4. ỤLỌ OMEBE IWU STEETI LAGOS (ỌKWA 40)</translation>
    </message>
    <message>
        <source>5. LGA CHAIRMEN</source>
        <translation>5. NDỊ ISI OCHE ỌCHỊCHỊ IME OBODO</translation>
    </message>
    <message>
        <source>5. LOCAL GOVERNMENT COUNCIL CHAIRMEN (20 LGAs)</source>
        <translation>5. NDỊ ISI OCHE NKE ỌCHỊCHỊ IME OBODO 20</translation>
    </message>
    <message>
        <source>6. LCDA CHAIRMEN</source>
        <translation>6. NDỊ ISI OCHE LCDA</translation>
    </message>
    <message>
        <source>6. LCDA CHAIRMEN (37 LOCAL COUNCIL DEVELOPMENT AREAS)</source>
        <translation>6. NDỊ ISI OCHE LCDA (MPAGHARA MMEPE ỌCHỊCHỊ IME OBODO 37)</translation>
    </message>
    <message>
        <source>To be confirmed</source>
        <translation>A kwadobeghị ya</translation>
    </message>
    <message>
        <source>Entire Lagos State</source>
        <translation>Steeti Lagos niile</translation>
    </message>
    <message>
        <source>Wards:</source>
        <translation>Wọọdụ:</translation>
    </message>
    <message>
        <source>Parent:</source>
        <translation>Ọchịchị Ime Obodo o si na ya:</translation>
    </message>
    <message>
        <source>LGAs:</source>
        <translation>Ọchịchị Ime Obodo:</translation>
    </message>
    <message>
        <source>Governor of Lagos State</source>
        <translation>Gọvanọ Steeti Lagos</translation>
    </message>
    <message>
        <source>Deputy Governor</source>
        <translation>Osote Gọvanọ</translation>
    </message>
    <message>
        <source>Lagos West Senatorial District</source>
        <translation>Mpaghara Sịnetọ Ọdịda Anyanwụ Lagos</translation>
    </message>
    <message>
        <source>Lagos Central Senatorial District</source>
        <translation>Mpaghara Sịnetọ Etiti Lagos</translation>
    </message>
    <message>
        <source>Lagos East Senatorial District</source>
        <translation>Mpaghara Sịnetọ Ọwụwa Anyanwụ Lagos</translation>
    </message>
    <message>
        <source>%1 LGA</source>
        <translation>Ọchịchị Ime Obodo %1</translation>
    </message>
    <message>
        <source>%1 LCDA</source>
        <translation>LCDA %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Ọkaokwu</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 adịghị</translation>
    </message>
    <message>
        <source>%1, or a library it needs, cannot be opened</source>
        <translation>enweghị ike imepe %1, ma ọ bụ akụkụ mmemme ọzọ ọ chọrọ</translation>
    </message>
    <message>
        <source>%1 is not the print module of this version of Vantrel</source>
        <translation>%1 abụghị akụkụ mmemme na-ebipụta ihe nke ụdị Vantrel a</translation>
    </message>
</context>
<context>
    <name>RegistryTreeModel</name>
    <message>
        <source>LGA, %1 wards, %2 polling units in the database, official INEC count %3</source>
        <translation>Ọchịchị Ime Obodo, wọọdụ %1, ebe ntụli aka %2 n'ọdụ data, ọnụ ọgụgụ INEC kwupụtara bụ %3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>Ward, %1 polling units in the database</source>
        <translation>Wọọdụ, ebe ntụli aka %1 n'ọdụ data</translation>
    </message>
    <message>
        <source>Polling unit</source>
        <translation>Ebe ntụli aka</translation>
    </message>
    <message>
        <source>%1, polling unit %2</source>
        <translation>%1, ebe ntụli aka %2</translation>
    </message>
    <message>
        <source>%1, polling unit with no code in the database</source>
        <translation>%1, ebe ntụli aka enweghị kọọdụ n'ọdụ data</translation>
    </message>
    <message>
        <source>Lagos Hierarchy (LGA &gt; Ward &gt; PU)</source>
        <translation>Nhazi Lagos (Ọchịchị Ime Obodo &gt; Wọọdụ &gt; Ebe ntụli aka)</translation>
    </message>
</context>
<context>
    <name>RepresentativesPanel</name>
    <message>
        <source>Representatives</source>
        <translation>Ndị nnọchite anya</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Bipụta...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Chekwaa dị ka PDF...</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Detuo dị ka ederede</translation>
    </message>
    <message>
        <source>Copy short</source>
        <translation>Detuo mkpụmkpụ</translation>
    </message>
    <message>
        <source>Code, unit, ward and LGA in at most 160 characters, for a text message</source>
        <translation>Kọọdụ, ebe ntụli aka, wọọdụ na Ọchịchị Ime Obodo n'ime mkpụrụedemede anaghị agafe 160, maka ozi ederede</translation>
    </message>
    <message>
        <source>Code, unit, ward, LGA and the next election day in at most 160 characters, for a text message</source>
        <translation>Kọọdụ, ebe ntụli aka, wọọdụ, Ọchịchị Ime Obodo na ụbọchị ntụli aka na-esote n'ime mkpụrụedemede anaghị agafe 160, maka ozi ederede</translation>
    </message>
    <message>
        <source>Show this seat in the offices tab</source>
        <translation>Gosi ọkwa a na taabụ ọkwa</translation>
    </message>
    <message>
        <source>no code in the database</source>
        <translation>enweghị kọọdụ n'ọdụ data</translation>
    </message>
    <message>
        <source>Choose a polling unit, ward or LGA to see who represents it.</source>
        <translation>Họrọ ebe ntụli aka, wọọdụ ma ọ bụ Ọchịchị Ime Obodo iji hụ ndị na-anọchite anya ya.</translation>
    </message>
    <message>
        <source>The constituency data has no row for this place.</source>
        <translation>Data mpaghara ntụli aka enweghị ahịrị maka ebe a.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Faịlụ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A4 (*.pdf)</source>
        <translation>PDF, akwụkwọ A4 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A5 (*.pdf)</source>
        <translation>PDF, akwụkwọ A5 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A6 (*.pdf)</source>
        <translation>PDF, akwụkwọ A6 (*.pdf)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Chekwaa dị ka PDF</translation>
    </message>
    <message>
        <source>Polling unit %1</source>
        <translation>Ebe ntụli aka %1</translation>
    </message>
    <message>
        <source>Add to calendar...</source>
        <translation>Tinye na kalenda...</translation>
    </message>
    <message>
        <source>The election days of this unit as a calendar file (.ics)</source>
        <translation>Ụbọchị ntụli aka nke ebe ntụli aka a dị ka faịlụ kalenda (.ics)</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Tinye na kalenda</translation>
    </message>
    <message>
        <source>The ballot of polling unit %1 is not known.</source>
        <translation>A maghị akwụkwọ ntụli aka nke ebe ntụli aka %1.</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Faịlụ kalenda (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Enweghị ike ide %1: %2</translation>
    </message>
    <message>
        <source>Short card of %1 copied</source>
        <translation>E detuola kaadị mkpụmkpụ nke %1</translation>
    </message>
    <message>
        <source>Card of %1 copied as text</source>
        <translation>E detuola kaadị nke %1 dị ka ederede</translation>
    </message>
    <message>
        <source>Card saved to %1</source>
        <translation>E chekwaala kaadị ahụ na %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Bipụta</translation>
    </message>
    <message>
        <source>The card could not be sent to the printer %1.</source>
        <translation>Enweghị ike iziga kaadị ahụ n'igwe mbipụta %1.</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1). Save as PDF still saves the card.</source>
        <translation>Mbipụta adịghị: enweghị ike ibunye akụkụ mmemme na-ebipụta ihe (%1). “Chekwaa dị ka PDF” ka na-echekwa kaadị ahụ.</translation>
    </message>
    <message>
        <source>The card could not be printed to %1.</source>
        <translation>Enweghị ike ibipụta kaadị ahụ na %1.</translation>
    </message>
    <message>
        <source>Card sent to the printer %1</source>
        <translation>E zigala kaadị ahụ n'igwe mbipụta %1</translation>
    </message>
    <message>
        <source>Card printed to %1</source>
        <translation>E bipụtala kaadị ahụ na %1</translation>
    </message>
    <message>
        <source>Elections at polling unit %1</source>
        <translation>Ntụli aka n'ebe ntụli aka %1</translation>
    </message>
    <message>
        <source>Election days saved to %1</source>
        <translation>E chekwaala ụbọchị ntụli aka na %1</translation>
    </message>
    <message>
        <source>Ballot and representatives</source>
        <translation>Akwụkwọ ntụli aka na ndị nnọchite anya</translation>
    </message>
    <message>
        <source>%1 general elections</source>
        <translation>Ntụli aka izugbe %1</translation>
    </message>
    <message>
        <source>Type the code on your voter card or your polling unit's name: Ctrl+F</source>
        <translation>Dee kọọdụ dị na kaadị ntụli aka gị ma ọ bụ aha ebe ntụli aka gị: Ctrl+F</translation>
    </message>
    <message>
        <source>Your polling unit: ballot and representatives</source>
        <translation>Ebe ntụli aka gị: akwụkwọ ntụli aka na ndị nnọchite anya</translation>
    </message>
    <message>
        <source>This ward: ballot and representatives</source>
        <translation>Wọọdụ a: akwụkwọ ntụli aka na ndị nnọchite anya</translation>
    </message>
    <message>
        <source>This LGA: ballot and representatives</source>
        <translation>Ọchịchị Ime Obodo a: akwụkwọ ntụli aka na ndị nnọchite anya</translation>
    </message>
    <message>
        <source>The elections and your representatives</source>
        <translation>Ntụli aka na ndị nnọchite anya gị</translation>
    </message>
</context>
<context>
    <name>SmartText</name>
    <message>
        <source>%1: press Enter to show it in the registry; arrow keys move to the other places</source>
        <translation>%1: pịa Enter iji gosi ya na ndekọ; igodo akụ na-aga n'ebe ndị ọzọ</translation>
    </message>
    <message>
        <source>%1: %2 Wards
(Click to view in Registry)</source>
        <translation>%1: Wọọdụ %2
(Pịa ya iji hụ ya na Ndekọ)</translation>
    </message>
    <message>
        <source>Ward: %1
(Click to view PUs in Registry)</source>
        <translation>Wọọdụ: %1
(Pịa ya iji hụ ebe ntụli aka ya na Ndekọ)</translation>
    </message>
</context>
<context>
    <name>UnitCard</name>
    <message>
        <source>Constituency data is missing or damaged: %1</source>
        <translation>Data mpaghara ntụli aka adịghị ma ọ bụ mebiri emebi: %1</translation>
    </message>
    <message>
        <source>The constituency data has no row for ward %1.</source>
        <translation>Data mpaghara ntụli aka enweghị ahịrị maka wọọdụ %1.</translation>
    </message>
    <message>
        <source>Occupiers as known in July 2025 (2023 general elections, later court and by-election results, the July 2025 council elections).</source>
        <translation>Ndị nọ n'ọkwa dị ka a maara ha na Julaị 2025 (ntụli aka izugbe 2023, nsonaazụ ụlọikpe na ntụli aka nnọchi e mechara, ntụli aka ọchịchị ime obodo nke Julaị 2025).</translation>
    </message>
    <message>
        <source>State executive</source>
        <translation>Ọchịchị steeti</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Sịnetị</translation>
    </message>
    <message>
        <source>House of Representatives</source>
        <translation>Ụlọ Ndị Nnọchite Anya</translation>
    </message>
    <message>
        <source>House of Assembly</source>
        <translation>Ụlọ Omebe Iwu Steeti</translation>
    </message>
    <message>
        <source>LGA chairman</source>
        <translation>Onye isi oche Ọchịchị Ime Obodo</translation>
    </message>
    <message>
        <source>LCDA chairmen</source>
        <translation>Ndị isi oche LCDA</translation>
    </message>
    <message>
        <source> (inferred)</source>
        <translation> (e chere na ọ bụ ya)</translation>
    </message>
    <message>
        <source> (not known for this ward)</source>
        <translation> (a maghị ya maka wọọdụ a)</translation>
    </message>
    <message>
        <source> (by LGA)</source>
        <translation> (site n'Ọchịchị Ime Obodo)</translation>
    </message>
    <message>
        <source>Polling unit %1</source>
        <translation>Ebe ntụli aka %1</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Ebe ntụli aka: %1</translation>
    </message>
    <message>
        <source>Ward: %1 (%2)</source>
        <translation>Wọọdụ: %1 (%2)</translation>
    </message>
    <message>
        <source>LGA: %1</source>
        <translation>Ọchịchị Ime Obodo: %1</translation>
    </message>
    <message>
        <source>Representatives:</source>
        <translation>Ndị nnọchite anya:</translation>
    </message>
    <message>
        <source>Made on %1.</source>
        <translation>E mepụtara ya na %1.</translation>
    </message>
    <message>
        <source>Next election day: %1</source>
        <translation>Ụbọchị ntụli aka na-esote: %1</translation>
    </message>
    <message>
        <source> (from the offices table)</source>
        <translation> (site na tebụl ọkwa)</translation>
    </message>
    <message>
        <source>the offices table lists %1 under %2</source>
        <translation>tebụl ọkwa depụtara %1 n'okpuru %2</translation>
    </message>
    <message>
        <source>(inferred): the commission's 2023 polling-unit records place the ward there, but the offices table's ward lists do not confirm it.</source>
        <translation>(e chere na ọ bụ ya): ndekọ ebe ntụli aka nke ụlọ ọrụ na-ahụ maka ntụli aka n'afọ 2023 tinyere wọọdụ ahụ ebe ahụ, mana ndepụta wọọdụ dị na tebụl ọkwa akwadoghị ya.</translation>
    </message>
    <message>
        <source>(not known for this ward): neither source decides which seat it is.</source>
        <translation>(a maghị ya maka wọọdụ a): ọ dịghị nke ọ bụla n'ime isi iyi abụọ ahụ kpebiri ọkwa ọ bụ.</translation>
    </message>
    <message>
        <source>Where the offices table lists the ward under another seat, the two sources disagree; the seat shown follows the commission's records.</source>
        <translation>Ebe tebụl ọkwa depụtara wọọdụ ahụ n'okpuru ọkwa ọzọ, isi iyi abụọ ahụ ekwekọghị; ọkwa e gosiri na-eso ndekọ ụlọ ọrụ na-ahụ maka ntụli aka.</translation>
    </message>
    <message>
        <source>(from the offices table): the offices table lists the ward under this LCDA.</source>
        <translation>(site na tebụl ọkwa): tebụl ọkwa depụtara wọọdụ ahụ n'okpuru LCDA a.</translation>
    </message>
    <message>
        <source>(by LGA): every LCDA of the LGA; which of them holds the ward is not known.</source>
        <translation>(site n'Ọchịchị Ime Obodo): LCDA niile dị n'Ọchịchị Ime Obodo ahụ; a maghị nke n'ime ha nwere wọọdụ ahụ.</translation>
    </message>
    <message>
        <source>Seats: the ward table, from the commission's 2023 polling-unit records. Occupiers: the offices tables, as known in July 2025.</source>
        <translation>Ọkwa: tebụl wọọdụ, site na ndekọ ebe ntụli aka nke ụlọ ọrụ na-ahụ maka ntụli aka n'afọ 2023. Ndị nọ n'ọkwa: tebụl ọkwa, dị ka a maara ha na Julaị 2025.</translation>
    </message>
    <message>
        <source>Seats: the ward table, from the commission's 2023 polling-unit records.</source>
        <translation>Ọkwa: tebụl wọọdụ, site na ndekọ ebe ntụli aka nke ụlọ ọrụ na-ahụ maka ntụli aka n'afọ 2023.</translation>
    </message>
    <message>
        <source> (uncertain)</source>
        <translation> (o doghị anya)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ma ọ bụ %2</translation>
    </message>
    <message>
        <source>Neither the commission's records nor the offices table decides which seat covers %1.</source>
        <translation>Ọ bụghị ndekọ ụlọ ọrụ na-ahụ maka ntụli aka, ọ bụghịkwa tebụl ọkwa, kpebiri ọkwa %1 dị n'okpuru ya.</translation>
    </message>
    <message>
        <source>The commission's records place %1 in %2; the offices table lists it under %3.</source>
        <translation>Ndekọ ụlọ ọrụ na-ahụ maka ntụli aka tinyere %1 na %2; tebụl ọkwa depụtara ya n'okpuru %3.</translation>
    </message>
    <message>
        <source>The commission's records place %1 in %2; the offices table does not confirm it.</source>
        <translation>Ndekọ ụlọ ọrụ na-ahụ maka ntụli aka tinyere %1 na %2; tebụl ọkwa akwadoghị ya.</translation>
    </message>
</context>
<context>
    <name>UnitCardPage</name>
    <message>
        <source>Polling unit %1</source>
        <translation>Ebe ntụli aka %1</translation>
    </message>
    <message>
        <source>Ward: %1 (%2)</source>
        <translation>Wọọdụ: %1 (%2)</translation>
    </message>
    <message>
        <source>LGA: %1</source>
        <translation>Ọchịchị Ime Obodo: %1</translation>
    </message>
    <message>
        <source>Representatives</source>
        <translation>Ndị nnọchite anya</translation>
    </message>
    <message>
        <source>Made on %1.</source>
        <translation>E mepụtara ya na %1.</translation>
    </message>
    <message>
        <source>Polling unit %1, page %2 of %3</source>
        <translation>Ebe ntụli aka %1, ibe %2 n'ime %3</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Enweghị ike ide %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: it is a folder</source>
        <translation>Enweghị ike ide %1: ọ bụ folda</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Enweghị ike ide %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: the card could not be drawn</source>
        <translation>Enweghị ike ide %1: enweghị ike ise kaadị ahụ</translation>
    </message>
</context>
<context>
    <name>UnitStrip</name>
    <message>
        <source>Selected row</source>
        <translation>Ahịrị a họrọ</translation>
    </message>
    <message>
        <source> · LGA %1</source>
        <translation> · Ọchịchị Ime Obodo %1</translation>
    </message>
    <message>
        <source> · Official INEC count: %1 PUs · Database count: %2 PUs · %3 wards</source>
        <translation> · Ọnụ ọgụgụ INEC kwupụtara: ebe ntụli aka %1 · Ọnụ ọgụgụ n'ọdụ data: ebe ntụli aka %2 · wọọdụ %3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source> · Ward %1</source>
        <translation> · Wọọdụ %1</translation>
    </message>
    <message>
        <source> · Database count: %1 polling units</source>
        <translation> · Ọnụ ọgụgụ n'ọdụ data: ebe ntụli aka %1</translation>
    </message>
    <message>
        <source>no code in the database</source>
        <translation>enweghị kọọdụ n'ọdụ data</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Kọọdụ %1</translation>
    </message>
</context>
<context>
    <name>UpdatePreview</name>
    <message>
        <source>Data update</source>
        <translation>Mmelite data</translation>
    </message>
    <message>
        <source>This data update would change:</source>
        <translation>Mmelite data a ga-agbanwe:</translation>
    </message>
    <message>
        <source>Use this update</source>
        <translation>Jiri mmelite a</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
</context>
<context>
    <name>UpdateSummary</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... na ndị ọzọ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Election days:</source>
        <translation>Ụbọchị ntụli aka:</translation>
    </message>
    <message>
        <source>%1: %2 (a new election day)</source>
        <translation>%1: %2 (ụbọchị ntụli aka ọhụrụ)</translation>
    </message>
    <message>
        <source>%1: %2 becomes %3</source>
        <translation>%1: %2 ga-aghọ %3</translation>
    </message>
    <message>
        <source>%1: %2, unchanged</source>
        <translation>%1: %2, agbanweghị</translation>
    </message>
    <message>
        <source>The seats on its ballot become: %1</source>
        <translation>Ọkwa dị n'akwụkwọ ntụli aka ya ga-aghọ: %1</translation>
    </message>
    <message>
        <source>%1 on %2: no longer in the calendar</source>
        <translation>%1 na %2: ọ dịghịzi na kalenda</translation>
    </message>
    <message>
        <source>Office holders:</source>
        <translation>Ndị nọ n'ọkwa:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>enweghị mgbanwe</translation>
    </message>
    <message>
        <source>%1 %2: a new ward</source>
        <translation>%1 %2: wọọdụ ọhụrụ</translation>
    </message>
    <message>
        <source>%1 %2: %3 %4 becomes %5</source>
        <translation>%1 %2: %3 %4 ga-aghọ %5</translation>
    </message>
    <message>
        <source>Wards and their seats:</source>
        <translation>Wọọdụ na ọkwa ha:</translation>
    </message>
    <message>
        <source>Polling units:</source>
        <translation>Ebe ntụli aka:</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>e tinyere %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>e wepụrụ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The polling units change at the next start of Vantrel.</source>
        <translation>Ebe ntụli aka ga-agbanwe mgbe ọzọ Vantrel malitere.</translation>
    </message>
    <message>
        <source>This update (number %1, as of %2) is not newer than the data in use (number %3), so it was not used: an older update cannot replace newer facts.</source>
        <translation>Mmelite a (nọmba %1, dị ka ọ dị na %2) adịghị ọhụrụ karịa data a na-eji (nọmba %3), ya mere e jighị ya mee ihe: mmelite ochie enweghị ike idochi eziokwu ọhụrụ.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Site n'aka: %1</translation>
    </message>
    <message>
        <source>As of: %1</source>
        <translation>Dị ka ọ dị na: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Ndetu: %1</translation>
    </message>
    <message>
        <source>Update number %1, signed with key %2</source>
        <translation>Mmelite nọmba %1, e ji igodo %2 bịanye aka na ya</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read the update.</source>
        <translation>Enweghị ike ịmepụta folda nwa oge iji gụọ mmelite ahụ.</translation>
    </message>
    <message>
        <source>Candidates:</source>
        <translation>Ndị na-azọ ọkwa:</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 maka %2</translation>
    </message>
    <message>
        <source>1 seat</source>
        <translation>otu ọkwa</translation>
    </message>
    <message>
        <source>%1 seats</source>
        <translation>ọkwa %1</translation>
    </message>
</context>
<context>
    <name>VantrelApp</name>
    <message>
        <source>Help</source>
        <translation>Enyemaka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Banyere Vantrel</translation>
    </message>
    <message>
        <source>Credits &amp; Copyright</source>
        <translation>Ekele &amp; Nwebiisinka</translation>
    </message>
    <message>
        <source>A comprehensive digital-age registry and companion for voters in Lagos State and all state residents.</source>
        <translation>Ndekọ zuru ezu na ngwa enyemaka nke oge dijitalụ maka ndị ntụli aka nọ na Steeti Lagos na ndị niile bi na steeti ahụ.</translation>
    </message>
    <message>
        <source>Copyright &amp; Credits</source>
        <translation>Nwebiisinka &amp; Ekele</translation>
    </message>
    <message>
        <source>⚙️ Settings</source>
        <translation>⚙️ Ntọala</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ntọala</translation>
    </message>
    <message>
        <source> Polling Unit Registry </source>
        <translation> Ndekọ Ebe Ntụli Aka </translation>
    </message>
    <message>
        <source> Elective Offices &amp; Constituencies </source>
        <translation> Ọkwa Ntụli Aka &amp; Mpaghara Ntụli Aka </translation>
    </message>
    <message>
        <source> Smart Search Engine </source>
        <translation> Ọchụchọ Amamihe </translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Taabụ</translation>
    </message>
    <message>
        <source>Text Documents (*.txt);;All Files (*.*)</source>
        <translation>Akwụkwọ ederede (*.txt);;Faịlụ niile (*.*)</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Nke a bụ folda, ọ bụghị faịlụ.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a device, a pipe or a socket).</source>
        <translation>Nke a abụghị faịlụ nkịtị (ọ bụ ngwaọrụ, paịpụ ma ọ bụ sọket).</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB.</source>
        <translation>Faịlụ ahụ karịrị 64 MB.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Faịlụ ahụ abụghị ederede UTF-8.</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Achọrọ okwuntughe</translation>
    </message>
    <message>
        <source>Enter global notes password:</source>
        <translation>Tinye okwuntughe ndetu:</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>E kweghị ka ị banye</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Okwuntughe ezighị ezi.</translation>
    </message>
    <message>
        <source>📝 Add/Edit Note</source>
        <translation>📝 Tinye/Dezie ndetu</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Ndezi ndetu</translation>
    </message>
    <message>
        <source>💾 Save Note</source>
        <translation>💾 Chekwaa ndetu</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>E chekwaala ya</translation>
    </message>
    <message>
        <source>Note saved successfully.</source>
        <translation>E chekwaala ndetu ahụ nke ọma.</translation>
    </message>
    <message>
        <source>Save changes to this note?</source>
        <translation>Ị chọrọ ichekwa mgbanwe e mere na ndetu a?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tụfuo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Bupụ</translation>
    </message>
    <message>
        <source>You have no notes to export.</source>
        <translation>I nweghị ndetu ọ bụla ị ga-ebupụ.</translation>
    </message>
    <message>
        <source>Exported Notes Collection</source>
        <translation>Nchịkọta ndetu e bupụrụ</translation>
    </message>
    <message>
        <source>Highlight and copy text below, or save to file.</source>
        <translation>Họrọ ederede dị n'okpuru ma detuo ya, ma ọ bụ chekwaa ya na faịlụ.</translation>
    </message>
    <message>
        <source>💾 Save to .txt File</source>
        <translation>💾 Chekwaa na faịlụ .txt</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Njehie na mbupụ</translation>
    </message>
    <message>
        <source>The notes could not be saved to the file:
</source>
        <translation>Enweghị ike ichekwa ndetu ndị ahụ na faịlụ ahụ:
</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Ọ gara nke ọma</translation>
    </message>
    <message>
        <source>Notes successfully exported to file.</source>
        <translation>E bupụla ndetu ndị ahụ na faịlụ nke ọma.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Njehie na mbubata</translation>
    </message>
    <message>
        <source>An error occurred while importing notes:
</source>
        <translation>Njehie mere mgbe a na-ebubata ndetu:
</translation>
    </message>
    <message>
        <source>No notes were found in this file.</source>
        <translation>A hụghị ndetu ọ bụla na faịlụ a.</translation>
    </message>
    <message>
        <source>Import Success</source>
        <translation>Mbubata gara nke ọma</translation>
    </message>
    <message>
        <source>Your notes have been successfully imported and mapped back to the Registry.</source>
        <translation>E bubatala ndetu gị nke ọma, ma weghachi ha n'ebe ha dị na Ndekọ.</translation>
    </message>
    <message>
        <source>1 note is not exported and will be lost when Vantrel closes.</source>
        <translation>E bupụbeghị otu ndetu; ọ ga-efu mgbe Vantrel mechiri.</translation>
    </message>
    <message>
        <source>%1 notes are not exported and will be lost when Vantrel closes.</source>
        <translation>E bupụbeghị ndetu %1; ha ga-efu mgbe Vantrel mechiri.</translation>
    </message>
    <message>
        <source>Notes Not Exported</source>
        <translation>E bupụbeghị ndetu</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Bupụ...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Pụọ n'agbanyeghị</translation>
    </message>
    <message>
        <source>App Settings &amp; Security</source>
        <translation>Ntọala &amp; Nchekwa</translation>
    </message>
    <message>
        <source>🔑 Set/Change Global Notes Password</source>
        <translation>🔑 Tọọ/Gbanwee okwuntughe ndetu</translation>
    </message>
    <message>
        <source>Set or change the notes password</source>
        <translation>Tọọ ma ọ bụ gbanwee okwuntughe ndetu</translation>
    </message>
    <message>
        <source>📄 Export All Notes</source>
        <translation>📄 Bupụ ndetu niile</translation>
    </message>
    <message>
        <source>Export all notes</source>
        <translation>Bupụ ndetu niile</translation>
    </message>
    <message>
        <source>📥 Import Notes from File</source>
        <translation>📥 Bubata ndetu site na faịlụ</translation>
    </message>
    <message>
        <source>Import notes from a file</source>
        <translation>Bubata ndetu site na faịlụ</translation>
    </message>
    <message>
        <source>🔓 Disable Forgotten Password (Recovery)</source>
        <translation>🔓 Wepụ okwuntughe i chefuru (nnwetaghachi)</translation>
    </message>
    <message>
        <source>Remove a forgotten password (recovery)</source>
        <translation>Wepụ okwuntughe i chefuru (nnwetaghachi)</translation>
    </message>
    <message>
        <source>Notes Security Hub</source>
        <translation>Nchekwa ndetu</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Asụsụ:</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Asụsụ ngwa a</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Nchekwa</translation>
    </message>
    <message>
        <source>No recovery key is configured for this installation, so a notes password cannot be set.</source>
        <translation>Enweghị igodo nnwetaghachi e debere maka Vantrel dị na ngwaọrụ a, ya mere enweghị ike ịtọ okwuntughe ndetu.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Tọọ okwuntughe</translation>
    </message>
    <message>
        <source>Enter new global password:

RULES:
- Maximum 6 characters
- Only numbers and letters (no symbols or spaces)</source>
        <translation>Tinye okwuntughe ọhụrụ:

IWU:
- Ọ gaghị agafe mkpụrụedemede 6
- Naanị nọmba na mkpụrụedemede (enweghị akara ma ọ bụ oghere)</translation>
    </message>
    <message>
        <source>Global password removed.</source>
        <translation>E wepụla okwuntughe.</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Okwuntughe adabaghị</translation>
    </message>
    <message>
        <source>Password MUST be 1 to 6 characters long and contain ONLY letters and numbers.</source>
        <translation>Okwuntughe GA-ENWERỊRỊ mkpụrụedemede 1 ruo 6, ma nwee NAANỊ mkpụrụedemede na nọmba.</translation>
    </message>
    <message>
        <source>Password successfully updated and securely locked to this device's hardware signature.</source>
        <translation>E gbanwela okwuntughe nke ọma, e kpọchikwara ya n'ụzọ nchekwa na ngwaọrụ a.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Nnwetaghachi</translation>
    </message>
    <message>
        <source>There is no password currently active on this device.</source>
        <translation>Ọ dịghị okwuntughe na-arụ ọrụ na ngwaọrụ a ugbu a.</translation>
    </message>
    <message>
        <source>Password Recovery Center</source>
        <translation>Nnwetaghachi okwuntughe</translation>
    </message>
    <message>
        <source>1. Copy and send this Encrypted Sequence to the Publishers:</source>
        <translation>1. Detuo usoro nzuzo a ma ziga ya ndị mbipụta:</translation>
    </message>
    <message>
        <source>2. Enter the Decrypted Global Unlock Code received from Publishers:</source>
        <translation>2. Tinye kọọdụ mmeghe ndị mbipụta zitere gị:</translation>
    </message>
    <message>
        <source>Execute Universal Password Remover</source>
        <translation>Wepụ okwuntughe</translation>
    </message>
    <message>
        <source>Invalid Global Unlock Code.</source>
        <translation>Kọọdụ mmeghe ezighị ezi.</translation>
    </message>
    <message>
        <source>Global Unlock Success</source>
        <translation>Mmeghe gara nke ọma</translation>
    </message>
    <message>
        <source>Security Override Accepted. The Notes Password has been universally disabled.</source>
        <translation>A nabatala kọọdụ ahụ. E wepụla okwuntughe ndetu kpamkpam.</translation>
    </message>
    <message>
        <source>Shows the offices of this category</source>
        <translation>Na-egosi ọkwa dị na ngalaba a</translation>
    </message>
    <message>
        <source>Please select an Elective Office Category from the menu above.</source>
        <translation>Biko họrọ ngalaba ọkwa ntụli aka na menu dị n'elu.</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ọkwa</translation>
    </message>
    <message>
        <source>Occupier</source>
        <translation>Onye nọ n'ọkwa</translation>
    </message>
    <message>
        <source>Constituency Delimitation</source>
        <translation>Nkewa mpaghara ntụli aka</translation>
    </message>
    <message>
        <source>Constituency of %1</source>
        <translation>Mpaghara ntụli aka nke %1</translation>
    </message>
    <message>
        <source>Lagos polling-unit registry</source>
        <translation>Ndekọ ebe ntụli aka Lagos</translation>
    </message>
    <message>
        <source>LGAs, their wards and polling units. Right or Left opens or closes a row; Menu key, Shift+F10 or Ctrl+E adds a note to the selected row; Ctrl+Enter on a polling unit captures its result sheet.</source>
        <translation>Ọchịchị Ime Obodo, wọọdụ ha na ebe ntụli aka. Akụ aka nri ma ọ bụ aka ekpe na-emepe ma ọ bụ na-emechi ahịrị; igodo Menu, Shift+F10 ma ọ bụ Ctrl+E na-etinye ndetu n'ahịrị a họrọ; Ctrl+Enter n'ebe ntụli aka na-ese foto akwụkwọ nsonaazụ ya.</translation>
    </message>
    <message>
        <source>Official INEC Count: %1 PUs
Database Count: %2 PUs
Contains %3 Wards
(Long-hold to add Note)</source>
        <translation>Ọnụ ọgụgụ INEC kwupụtara: ebe ntụli aka %1
Ọnụ ọgụgụ n'ọdụ data: ebe ntụli aka %2
O nwere wọọdụ %3
(Jide ya ogologo oge iji tinye ndetu)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>Database Count: %1 Polling Units
(Long-hold to add Note)</source>
        <translation>Ọnụ ọgụgụ n'ọdụ data: ebe ntụli aka %1
(Jide ya ogologo oge iji tinye ndetu)</translation>
    </message>
    <message>
        <source>Double-click to capture Official Result Sheet
(Long-hold to add Note)</source>
        <translation>Pịa ya ugboro abụọ iji see foto akwụkwọ nsonaazụ
(Jide ya ogologo oge iji tinye ndetu)</translation>
    </message>
    <message>
        <source>Camera Module</source>
        <translation>Igwefoto</translation>
    </message>
    <message>
        <source>📸 Result Captured!</source>
        <translation>📸 E sere foto nsonaazụ!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Oge: %1</translation>
    </message>
    <message>
        <source>Geo-Tag: %1</source>
        <translation>Ebe ọ dị: %1</translation>
    </message>
    <message>
        <source>No registry row matches %1; the database has no ward of that name</source>
        <translation>Ọ dịghị ahịrị dị na ndekọ dabara na %1; ọdụ data enweghị wọọdụ nwere aha ahụ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Clear the question and the results</source>
        <translation>Hichapụ ajụjụ na nsonaazụ</translation>
    </message>
    <message>
        <source>LAGOS SMART SEARCH ENGINE</source>
        <translation>ỌCHỤCHỌ AMAMIHE LAGOS</translation>
    </message>
    <message>
        <source>Run Analytical Query</source>
        <translation>Mee nyocha miri emi</translation>
    </message>
    <message>
        <source>Answers the question with the deep analytical report</source>
        <translation>Na-aza ajụjụ ahụ site na akụkọ nyocha miri emi</translation>
    </message>
    <message>
        <source>Search question</source>
        <translation>Ajụjụ ọchụchọ</translation>
    </message>
    <message>
        <source>Type a question, for example an LGA's name with the word list or total; Enter runs it, the arrow keys bring back earlier questions</source>
        <translation>Dee ajụjụ, dị ka aha Ọchịchị Ime Obodo na okwu list ma ọ bụ total; Enter na-eme ya, igodo akụ na-eweghachi ajụjụ ndị gara aga</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Nsonaazụ ọchụchọ</translation>
    </message>
    <message>
        <source>Note for %1</source>
        <translation>Ndetu maka %1</translation>
    </message>
    <message>
        <source>Exported notes</source>
        <translation>Ndetu e bupụrụ</translation>
    </message>
    <message>
        <source>Encrypted sequence</source>
        <translation>Usoro nzuzo</translation>
    </message>
    <message>
        <source>Unlock code</source>
        <translation>Kọọdụ mmeghe</translation>
    </message>
    <message>
        <source>%1: the ward table places it under %2; %3</source>
        <translation>%1: tebụl wọọdụ tinyere ya n'okpuru %2; %3</translation>
    </message>
    <message>
        <source>The polling-unit database could not be read, so the registry has no wards or units: %1</source>
        <translation>Enweghị ike ịgụ ọdụ data ebe ntụli aka, ya mere ndekọ enweghị wọọdụ ma ọ bụ ebe ntụli aka ọ bụla: %1</translation>
    </message>
    <message>
        <source>the polling-unit database could not be read, so no ward can be matched with its seats</source>
        <translation>enweghị ike ịgụ ọdụ data ebe ntụli aka, ya mere enweghị ike ijikọ wọọdụ ọ bụla na ọkwa ya</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Diski ejupụtala.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up (disk quota exceeded).</source>
        <translation>Ohere diski e kenyere gị agwụla (e gafeela oke diski gị).</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Enweghị ike ide faịlụ ahụ ruo na njedebe.</translation>
    </message>
    <message>
        <source>The reports below are in English, as the official counts are.</source>
        <translation>Akụkọ ndị dị n'okpuru bụ n'asụsụ Bekee, dị ka ọnụ ọgụgụ INEC kwupụtara dị.</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>E kwadoro ya</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Ụdị %1</translation>
    </message>
    <message>
        <source>Polling units: 2021 list; office holders as of July 2025</source>
        <translation>Ebe ntụli aka: ndepụta 2021; ndị nọ n'ọkwa dị ka ọ dị na Julaị 2025</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data na mmelite</translation>
    </message>
    <message>
        <source>Open data update...</source>
        <translation>Mepee mmelite data...</translation>
    </message>
    <message>
        <source>Data in use...</source>
        <translation>Data a na-eji...</translation>
    </message>
    <message>
        <source>Polling units: 2021 list; office holders as of %1</source>
        <translation>Ebe ntụli aka: ndepụta 2021; ndị nọ n'ọkwa dị ka ọ dị na %1</translation>
    </message>
    <message>
        <source>Data update in use: %1, as of %2 (Data &gt; Data in use...)</source>
        <translation>Mmelite data a na-eji: %1, dị ka ọ dị na %2 (Data na mmelite &gt; Data a na-eji...)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>na ndị ọzọ %1</translation>
    </message>
    <message>
        <source>1 note cannot be written in this format, because the name of its row holds a line break or ends in white space; it is left out of the file:</source>
        <translation>Enweghị ike ide otu ndetu n'usoro a, n'ihi na aha ahịrị ya nwere nkwụsị ahịrị ma ọ bụ na-ejedebe n'oghere; e tinyeghị ya na faịlụ ahụ:</translation>
    </message>
    <message>
        <source>%1 notes cannot be written in this format, because the names of their rows hold line breaks or end in white space; they are left out of the file:</source>
        <translation>Enweghị ike ide ndetu %1 n'usoro a, n'ihi na aha ahịrị ha nwere nkwụsị ahịrị ma ọ bụ na-ejedebe n'oghere; e tinyeghị ha na faịlụ ahụ:</translation>
    </message>
    <message>
        <source>Clear the question</source>
        <translation>Hichapụ ajụjụ</translation>
    </message>
    <message>
        <source>Clear the results</source>
        <translation>Hichapụ nsonaazụ</translation>
    </message>
    <message>
        <source>Office: %1. Occupier: %2. Constituency: %3</source>
        <translation>Ọkwa: %1. Onye nọ n'ọkwa: %2. Mpaghara ntụli aka: %3</translation>
    </message>
    <message>
        <source>Adding notes: %p%</source>
        <translation>A na-etinye ndetu: %p%</translation>
    </message>
    <message>
        <source>Adding notes to the view</source>
        <translation>A na-etinye ndetu n'ebe a na-egosi ha</translation>
    </message>
</context>
</TS>
