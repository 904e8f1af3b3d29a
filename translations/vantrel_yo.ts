<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yo" sourcelanguage="en">
<context>
    <name>AnswerPointer</name>
    <message>
        <source>To see who represents you, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Láti rí àwọn tó ń ṣojú rẹ, &lt;a href="find"&gt;wá ibùdó ìdìbò rẹ nínú àkọsílẹ̀ (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see who represents you, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Láti rí àwọn tó ń ṣojú rẹ, wá ibùdó ìdìbò rẹ nínú àkọsílẹ̀ (Ctrl+F)</translation>
    </message>
    <message>
        <source>&lt;a href="open"&gt;Open polling unit %1 in the registry&lt;/a&gt;</source>
        <translation>&lt;a href="open"&gt;Ṣí ibùdó ìdìbò %1 nínú àkọsílẹ̀&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open polling unit %1 in the registry</source>
        <translation>Ṣí ibùdó ìdìbò %1 nínú àkọsílẹ̀</translation>
    </message>
    <message>
        <source>No polling unit has the code %1.</source>
        <translation>Kò sí ibùdó ìdìbò tó ní kóòdù %1.</translation>
    </message>
    <message>
        <source>To see who stands for each seat on your ballot, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Láti rí àwọn tó ń díje fún ipò kọ̀ọ̀kan lórí ìwé ìdìbò rẹ, &lt;a href="find"&gt;wá ibùdó ìdìbò rẹ nínú àkọsílẹ̀ (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see who stands for each seat on your ballot, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Láti rí àwọn tó ń díje fún ipò kọ̀ọ̀kan lórí ìwé ìdìbò rẹ, wá ibùdó ìdìbò rẹ nínú àkọsílẹ̀ (Ctrl+F)</translation>
    </message>
    <message>
        <source>The dates of the elections are not known here: the election calendar could not be read.</source>
        <translation>A kò mọ ọjọ́ àwọn ìdìbò níbí: a kò lè ka kàlẹ́ńdà ìdìbò.</translation>
    </message>
    <message>
        <source>Election days:</source>
        <translation>Àwọn ọjọ́ ìdìbò:</translation>
    </message>
    <message>
        <source>%1 (held): %2 — %3</source>
        <translation>%1 (ó ti wáyé): %2 — %3</translation>
    </message>
    <message>
        <source>%1 (%2): %3 — %4</source>
        <translation>%1 (%2): %3 — %4</translation>
    </message>
    <message>
        <source>To see your own ballot and where you vote, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Láti rí ìwé ìdìbò tìrẹ àti ibi tí o ti máa dìbò, &lt;a href="find"&gt;wá ibùdó ìdìbò rẹ nínú àkọsílẹ̀ (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see your own ballot and where you vote, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Láti rí ìwé ìdìbò tìrẹ àti ibi tí o ti máa dìbò, wá ibùdó ìdìbò rẹ nínú àkọsílẹ̀ (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>Ballot</name>
    <message>
        <source>held on %1</source>
        <translation>wáyé ní %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>lónìí</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>lọ́la</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>ọjọ́ %1 sí i</translation>
    </message>
    <message>
        <source>Presidential and National Assembly elections</source>
        <translation>Ìdìbò Ààrẹ àti Ilé Aṣòfin Àpapọ̀</translation>
    </message>
    <message>
        <source>Governorship and State House of Assembly elections</source>
        <translation>Ìdìbò Gómìnà àti Ilé Aṣòfin Ìpínlẹ̀</translation>
    </message>
    <message>
        <source>President</source>
        <translation>Ààrẹ</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Gómìnà</translation>
    </message>
    <message>
        <source>%1, with the Vice President (one joint ticket)</source>
        <translation>%1, pẹ̀lú Igbákejì Ààrẹ (tíkẹ́ẹ̀tì kan náà)</translation>
    </message>
    <message>
        <source>%1, with the Deputy Governor (one joint ticket)</source>
        <translation>%1, pẹ̀lú Igbákejì Gómìnà (tíkẹ́ẹ̀tì kan náà)</translation>
    </message>
    <message>
        <source>Ballot</source>
        <translation>Ìwé ìdìbò</translation>
    </message>
    <message>
        <source>%1 ballot</source>
        <translation>Ìwé ìdìbò %1</translation>
    </message>
    <message>
        <source>LGA and LCDA chairmen and councillors are on neither ballot: the state's own electoral commission (LASIEC) elects them on other dates.</source>
        <translation>Àwọn alága àti káńsílọ̀ Ìjọba Ìbílẹ̀ àti LCDA kò sí lórí ìwé ìdìbò méjèèjì: àjọ elétò ìdìbò ìpínlẹ̀ (LASIEC) ló ń ṣètò ìdìbò wọn ní ọjọ́ mìíràn.</translation>
    </message>
    <message>
        <source>Dates as announced by INEC on %1; check INEC's announcements for changes.</source>
        <translation>Àwọn ọjọ́ bí INEC ṣe kéde wọn ní %1; ẹ máa wo ìkéde INEC fún àyípadà.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held. The occupiers shown are as known in July 2025, before them.</source>
        <translation>Ìdìbò gbogbogbòò %1 ti wáyé. Àwọn tó wà nípò tí a fi hàn jẹ́ bí a ṣe mọ̀ wọ́n ní oṣù Keje 2025, ṣáájú ìdìbò náà.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held.</source>
        <translation>Ìdìbò gbogbogbòò %1 ti wáyé.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held. The occupiers shown are as known in %2, before them.</source>
        <translation>Ìdìbò gbogbogbòò %1 ti wáyé. Àwọn tó wà nípò tí a fi hàn jẹ́ bí a ṣe mọ̀ wọ́n ní %2, ṣáájú ìdìbò náà.</translation>
    </message>
    <message>
        <source>Bring your Permanent Voter Card (PVC).</source>
        <translation>Mú Káàdì Ìdìbò Alálòpẹ́ (PVC) rẹ dání.</translation>
    </message>
    <message>
        <source>You can vote only at the polling unit where you registered.</source>
        <translation>Ibùdó ìdìbò tí o ti forúkọ sílẹ̀ nìkan ni o ti lè dìbò.</translation>
    </message>
    <message>
        <source>You can vote only at the polling unit where you registered; for voters registered here, that is %1.</source>
        <translation>Ibùdó ìdìbò tí o ti forúkọ sílẹ̀ nìkan ni o ti lè dìbò; fún àwọn tó forúkọ sílẹ̀ níbí, %1 ni.</translation>
    </message>
    <message>
        <source>Phones and cameras stay out of the voting cubicle.</source>
        <translation>Fóònù àti kámẹ́rà kò gbọdọ̀ wọ inú àgọ́ ìdìbò.</translation>
    </message>
    <message>
        <source>Voters in the queue when the poll closes may still vote.</source>
        <translation>Àwọn olùdìbò tó wà lórí ìlà nígbà tí ìdìbò bá parí ṣì lè dìbò.</translation>
    </message>
    <message>
        <source>INEC sets the opening hours in its guidelines for each election.</source>
        <translation>INEC ló ń ṣètò wákàtí ìdìbò nínú ìlànà rẹ̀ fún ìdìbò kọ̀ọ̀kan.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 (polling unit %4)</source>
        <translation>%1, %2, %3 (ibùdó ìdìbò %4)</translation>
    </message>
    <message>
        <source>%1: vote at %2</source>
        <translation>%1: dìbò ní %2</translation>
    </message>
    <message>
        <source>Tomorrow: %1. Vote at %2 (polling unit %3).</source>
        <translation>Lọ́la: %1. Dìbò ní %2 (ibùdó ìdìbò %3).</translation>
    </message>
    <message>
        <source>Election dates are missing or damaged: %1</source>
        <translation>Àwọn ọjọ́ ìdìbò kò sí tàbí wọ́n ti bàjẹ́: %1</translation>
    </message>
    <message>
        <source> (running mate: %1)</source>
        <translation> (igbákejì rẹ̀: %1)</translation>
    </message>
    <message>
        <source>Candidates on %1:</source>
        <translation>Àwọn olùdíje ní %1:</translation>
    </message>
    <message>
        <source>Candidates:</source>
        <translation>Àwọn olùdíje:</translation>
    </message>
    <message>
        <source>Candidates: not in this data. The electoral commission publishes the final list; a data update can add it.</source>
        <translation>Àwọn olùdíje: kò sí nínú dátà yìí. Àjọ elétò ìdìbò ló ń kéde àtòjọ ìkẹyìn; ìmúdójúìwọ̀n dátà lè fi kún un.</translation>
    </message>
    <message>
        <source>Candidates: this list names none for this seat.</source>
        <translation>Àwọn olùdíje: àtòjọ yìí kò dárúkọ ẹnikẹ́ni fún ipò yìí.</translation>
    </message>
    <message>
        <source>no candidate listed</source>
        <translation>kò sí olùdíje kankan nínú àtòjọ</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>olùdíje kan</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>olùdíje %1</translation>
    </message>
    <message>
        <source>Candidates as published: %1.</source>
        <translation>Àwọn olùdíje bí wọ́n ṣe kéde wọn: %1.</translation>
    </message>
    <message>
        <source>Candidates, %1:</source>
        <translation>Àwọn olùdíje, %1:</translation>
    </message>
    <message>
        <source>Held on %1</source>
        <translation>Ó wáyé ní %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 àti %2</translation>
    </message>
    <message>
        <source>The %1 elections were held on %2.</source>
        <translation>Ìdìbò %1 wáyé ní %2.</translation>
    </message>
    <message>
        <source>The occupiers shown are as known in %1, before them.</source>
        <translation>Àwọn tó wà nípò tí a fi hàn jẹ́ bí a ṣe mọ̀ wọ́n ní %1, ṣáájú ìdìbò náà.</translation>
    </message>
</context>
<context>
    <name>BallotSection</name>
    <message>
        <source>Election dates are missing or damaged: %1</source>
        <translation>Àwọn ọjọ́ ìdìbò kò sí tàbí wọ́n ti bàjẹ́: %1</translation>
    </message>
    <message>
        <source>or</source>
        <translation>tàbí</translation>
    </message>
    <message>
        <source>The wards of this LGA vote for different seats: choose a ward or unit for your own ballot.</source>
        <translation>Àwọn wọ́ọ̀dù Ìjọba Ìbílẹ̀ yìí ń dìbò fún ipò tó yàtọ̀ síra: yan wọ́ọ̀dù tàbí ibùdó fún ìwé ìdìbò tìrẹ.</translation>
    </message>
    <message>
        <source>Show all %1 candidates</source>
        <translation>Fi gbogbo olùdíje %1 hàn</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: a kò lè kà á (%2)</translation>
    </message>
    <message>
        <source>%1: a folder, not a file</source>
        <translation>%1: fódà ni, kì í ṣe fáìlì</translation>
    </message>
    <message>
        <source>%1: not a regular file (a pipe, socket or device)</source>
        <translation>%1: kì í ṣe fáìlì lásán (páìpù ni, tàbí sọ́kẹ́ẹ̀tì, tàbí ẹ̀rọ)</translation>
    </message>
    <message>
        <source>%1: cannot be read (no such file)</source>
        <translation>%1: a kò lè kà á (kò sí fáìlì bẹ́ẹ̀)</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, far more than such a file holds</source>
        <translation>%1: ó tóbi ju báìtì %2 lọ, ó pọ̀ ju ohun tí irú fáìlì bẹ́ẹ̀ máa ń ní lọ fíìfíì</translation>
    </message>
</context>
<context>
    <name>DataSet</name>
    <message>
        <source>When the office holders were known is not recorded.</source>
        <translation>A kò kọ ìgbà tí a mọ àwọn tó wà nípò sílẹ̀.</translation>
    </message>
    <message>
        <source>Office holders as known on %1, from the data update by %2.</source>
        <translation>Àwọn tó wà nípò bí a ṣe mọ̀ wọ́n ní %1, láti inú ìmúdójúìwọ̀n dátà tí %2 ṣe.</translation>
    </message>
    <message>
        <source>Office holders as known in %1.</source>
        <translation>Àwọn tó wà nípò bí a ṣe mọ̀ wọ́n ní %1.</translation>
    </message>
    <message>
        <source>as of %1; the %2 election may have changed it</source>
        <translation>bí ó ṣe rí ní %1; ìdìbò %2 lè ti yí i padà</translation>
    </message>
    <message>
        <source>The holders below are as of %1; the %2 election may have changed them.</source>
        <translation>Àwọn tó wà nípò nísàlẹ̀ yìí jẹ́ bí ó ṣe rí ní %1; ìdìbò %2 lè ti yí wọn padà.</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read it.</source>
        <translation>A kò lè ṣe fódà ìgbà díẹ̀ láti kà á.</translation>
    </message>
    <message>
        <source>A newer update (number %1) is in use.</source>
        <translation>A ń lo ìmúdójúìwọ̀n mìíràn tó tuntun jù (nọ́mbà %1).</translation>
    </message>
</context>
<context>
    <name>DataUpdate</name>
    <message>
        <source>The update file could not be opened (%1). Check that it is still there and that you may read it.</source>
        <translation>A kò lè ṣí fáìlì ìmúdójúìwọ̀n náà (%1). Wò ó bóyá ó ṣì wà níbẹ̀, àti bóyá o ní àṣẹ láti kà á.</translation>
    </message>
    <message>
        <source>This is not a file but a folder, pipe or device, so it was not used. Choose the update file itself.</source>
        <translation>Èyí kì í ṣe fáìlì: fódà ni, tàbí páìpù, tàbí ẹ̀rọ, nítorí náà a kò lò ó. Yan fáìlì ìmúdójúìwọ̀n fúnra rẹ̀.</translation>
    </message>
    <message>
        <source>This file is empty, so it is not a Vantrel data update. Download the update again.</source>
        <translation>Fáìlì yìí ṣófo, nítorí náà kì í ṣe ìmúdójúìwọ̀n dátà Vantrel. Tún ìmúdójúìwọ̀n náà gbà sílẹ̀.</translation>
    </message>
    <message>
        <source>This is not a Vantrel data update, so it was not used. Choose the .vantrel file you received from the publisher.</source>
        <translation>Èyí kì í ṣe ìmúdójúìwọ̀n dátà Vantrel, nítorí náà a kò lò ó. Yan fáìlì .vantrel tí o gbà lọ́wọ́ atẹ̀wétà.</translation>
    </message>
    <message>
        <source>This update file is damaged or incomplete (%1), so it was not used. Download it again.</source>
        <translation>Fáìlì ìmúdójúìwọ̀n yìí ti bàjẹ́ tàbí kò pé (%1), nítorí náà a kò lò ó. Tún un gbà sílẹ̀.</translation>
    </message>
    <message>
        <source>This update file holds %1, which no update holds, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Fáìlì ìmúdójúìwọ̀n yìí ní %1 nínú, èyí tí ìmúdójúìwọ̀n kankan kì í ní, nítorí náà a kò lò ó. Béèrè ìmúdójúìwọ̀n lọ́wọ́ atẹ̀wétà tòótọ́.</translation>
    </message>
    <message>
        <source>This update file holds %1 twice, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Fáìlì ìmúdójúìwọ̀n yìí ní %1 nínú lẹ́ẹ̀mejì, nítorí náà a kò lò ó. Béèrè ìmúdójúìwọ̀n lọ́wọ́ atẹ̀wétà tòótọ́.</translation>
    </message>
    <message>
        <source>This update holds a file this version of Vantrel does not know (%1), so it was not used. It may be meant for a newer version of Vantrel.</source>
        <translation>Ìmúdójúìwọ̀n yìí ní fáìlì kan tí ẹ̀dà Vantrel yìí kò mọ̀ (%1), nítorí náà a kò lò ó. Bóyá ẹ̀dà Vantrel tó tuntun jù ni wọ́n ṣe é fún.</translation>
    </message>
    <message>
        <source>This update file holds a %1 far larger than any real one, so it was not used.</source>
        <translation>Fáìlì ìmúdójúìwọ̀n yìí ní %1 kan tó tóbi púpọ̀ ju èyíkéyìí tòótọ́ lọ, nítorí náà a kò lò ó.</translation>
    </message>
    <message>
        <source>This update file unpacks to far more than any real update (it may be made to fill the disk), so it was not used.</source>
        <translation>Tí a bá tú fáìlì ìmúdójúìwọ̀n yìí jáde, ó máa pọ̀ púpọ̀ ju ìmúdójúìwọ̀n tòótọ́ èyíkéyìí lọ (bóyá wọ́n ṣe é láti kún dísíkì), nítorí náà a kò lò ó.</translation>
    </message>
    <message>
        <source>This archive holds no MANIFEST, so it is not a Vantrel data update and was not used.</source>
        <translation>Àkópọ̀ fáìlì yìí kò ní MANIFEST, nítorí náà kì í ṣe ìmúdójúìwọ̀n dátà Vantrel, a kò sì lò ó.</translation>
    </message>
    <message>
        <source>This update carries no signature, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Ìmúdójúìwọ̀n yìí kò ní ìbuwọ́lù, nítorí náà a kò lò ó. Béèrè ìmúdójúìwọ̀n lọ́wọ́ atẹ̀wétà tòótọ́.</translation>
    </message>
    <message>
        <source>The signature of this update (MANIFEST.minisig) is damaged, so it was not used. Download the update again.</source>
        <translation>Ìbuwọ́lù ìmúdójúìwọ̀n yìí (MANIFEST.minisig) ti bàjẹ́, nítorí náà a kò lò ó. Tún ìmúdójúìwọ̀n náà gbà sílẹ̀.</translation>
    </message>
    <message>
        <source>This installation trusts no update publisher, so no data update can be used. Its settings must name the publisher's key.</source>
        <translation>Vantrel orí ẹ̀rọ yìí kò gbẹ́kẹ̀lé atẹ̀wétà ìmúdójúìwọ̀n kankan, nítorí náà a kò lè lo ìmúdójúìwọ̀n dátà kankan. Ètò rẹ̀ gbọ́dọ̀ dárúkọ kọ́kọ́rọ́ atẹ̀wétà náà.</translation>
    </message>
    <message>
        <source>This file is not signed by a publisher this installation trusts, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Kì í ṣe atẹ̀wétà tí Vantrel orí ẹ̀rọ yìí gbẹ́kẹ̀lé ló buwọ́ lu fáìlì yìí, nítorí náà a kò lò ó. Béèrè ìmúdójúìwọ̀n lọ́wọ́ atẹ̀wétà tòótọ́.</translation>
    </message>
    <message>
        <source>This update has been changed since it was signed (%1 does not match its signature), so it was not used.</source>
        <translation>Wọ́n ti yí ìmúdójúìwọ̀n yìí padà lẹ́yìn tí a buwọ́ lù ú (%1 kò bá ìbuwọ́lù rẹ̀ mu), nítorí náà a kò lò ó.</translation>
    </message>
    <message>
        <source>This update's MANIFEST cannot be read (%1), so it was not used. Ask the publisher for a corrected update.</source>
        <translation>A kò lè ka MANIFEST ìmúdójúìwọ̀n yìí (%1), nítorí náà a kò lò ó. Béèrè ìmúdójúìwọ̀n tí a ti tún ṣe lọ́wọ́ atẹ̀wétà.</translation>
    </message>
    <message>
        <source>This update holds %1, which its MANIFEST does not list, so it was not used.</source>
        <translation>Ìmúdójúìwọ̀n yìí ní %1 nínú, èyí tí MANIFEST rẹ̀ kò kọ sílẹ̀, nítorí náà a kò lò ó.</translation>
    </message>
    <message>
        <source>This update is incomplete: its MANIFEST lists %1, which the file does not hold, so it was not used. Download it again.</source>
        <translation>Ìmúdójúìwọ̀n yìí kò pé: MANIFEST rẹ̀ kọ %1 sílẹ̀, ṣùgbọ́n kò sí nínú fáìlì náà, nítorí náà a kò lò ó. Tún un gbà sílẹ̀.</translation>
    </message>
    <message>
        <source>The %1 in this update cannot be used (%2), so the update was not used. Ask the publisher for a corrected update.</source>
        <translation>A kò lè lo %1 inú ìmúdójúìwọ̀n yìí (%2), nítorí náà a kò lo ìmúdójúìwọ̀n náà. Béèrè ìmúdójúìwọ̀n tí a ti tún ṣe lọ́wọ́ atẹ̀wétà.</translation>
    </message>
    <message>
        <source>The %1 and %2 in this update do not agree (%3), so it was not used.</source>
        <translation>%1 àti %2 inú ìmúdójúìwọ̀n yìí kò bá ara wọn mu (%3), nítorí náà a kò lò ó.</translation>
    </message>
    <message>
        <source>The update could not be unpacked (%1). Make room on the disk and try again.</source>
        <translation>A kò lè tú ìmúdójúìwọ̀n náà jáde (%1). Ṣe ààyè sílẹ̀ lórí dísíkì, kí o sì tún gbìyànjú.</translation>
    </message>
    <message>
        <source>its trusted comment</source>
        <translation>àlàyé rẹ̀ tí a gbẹ́kẹ̀lé</translation>
    </message>
    <message>
        <source>the archive ends early</source>
        <translation>àkópọ̀ fáìlì náà parí láìtọ́jọ́</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>ìrántí ẹ̀rọ ti tán</translation>
    </message>
    <message>
        <source>a link named %1</source>
        <translation>líǹkì kan tó ń jẹ́ %1</translation>
    </message>
    <message>
        <source>a folder named %1</source>
        <translation>fódà kan tó ń jẹ́ %1</translation>
    </message>
    <message>
        <source>a device or pipe named %1</source>
        <translation>ẹ̀rọ tàbí páìpù kan tó ń jẹ́ %1</translation>
    </message>
    <message>
        <source>the path %1 in place of a file name</source>
        <translation>ọ̀nà fáìlì %1 dípò orúkọ fáìlì</translation>
    </message>
    <message>
        <source>it lists no polling unit</source>
        <translation>kò ní ibùdó ìdìbò kankan nínú</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>fódà %1 kò sí</translation>
    </message>
    <message>
        <source>This computer lacks a part of Vantrel that reads update files (%1), so no update can be used. Reinstall Vantrel.</source>
        <translation>Kọ̀ǹpútà yìí kò ní apá kan Vantrel tí ń ka fáìlì ìmúdójúìwọ̀n (%1), nítorí náà a kò lè lo ìmúdójúìwọ̀n kankan. Tún Vantrel fi sórí ẹ̀rọ.</translation>
    </message>
</context>
<context>
    <name>DataUpdates</name>
    <message>
        <source>Polling units (%1)</source>
        <translation>Àwọn ibùdó ìdìbò (%1)</translation>
    </message>
    <message>
        <source>Wards and their seats (%1)</source>
        <translation>Àwọn wọ́ọ̀dù àti ipò wọn (%1)</translation>
    </message>
    <message>
        <source>Election days (%1)</source>
        <translation>Àwọn ọjọ́ ìdìbò (%1)</translation>
    </message>
    <message>
        <source>Office holders (%1)</source>
        <translation>Àwọn tó wà nípò (%1)</translation>
    </message>
    <message>
        <source>the update of %1 by %2, number %3, key %4, kept in %5</source>
        <translation>ìmúdójúìwọ̀n ti %1 láti ọwọ́ %2, nọ́mbà %3, kọ́kọ́rọ́ %4, tí a tọ́jú sí %5</translation>
    </message>
    <message>
        <source>shipped with Vantrel %1</source>
        <translation>dátà tó wá pẹ̀lú Vantrel %1</translation>
    </message>
    <message>
        <source>Vantrel data updates (*.vantrel)</source>
        <translation>Ìmúdójúìwọ̀n dátà Vantrel (*.vantrel)</translation>
    </message>
    <message>
        <source>Data update</source>
        <translation>Ìmúdójúìwọ̀n dátà</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read the update.</source>
        <translation>A kò lè ṣe fódà ìgbà díẹ̀ láti ka ìmúdójúìwọ̀n náà.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>A kò lè ṣe fódà %1.</translation>
    </message>
    <message>
        <source>The update changed while it was being kept.</source>
        <translation>Ìmúdójúìwọ̀n náà yí padà nígbà tí a ń tọ́jú rẹ̀.</translation>
    </message>
    <message>
        <source>The update could not be kept, so it was not used: %1</source>
        <translation>A kò lè tọ́jú ìmúdójúìwọ̀n náà, nítorí náà a kò lò ó: %1</translation>
    </message>
    <message>
        <source>The update is in use.</source>
        <translation>A ti ń lo ìmúdójúìwọ̀n náà.</translation>
    </message>
    <message>
        <source>Its polling units are used from the next start of Vantrel.</source>
        <translation>A ó máa lo àwọn ibùdó ìdìbò rẹ̀ láti ìgbà tí Vantrel bá tún bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>The shipped data set's description could not be read: %1</source>
        <translation>A kò lè ka àpèjúwe dátà tó wá pẹ̀lú Vantrel: %1</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>Èyí tí a ń lò báyìí: %1</translation>
    </message>
    <message>
        <source>From the next start: %1</source>
        <translation>Láti ìgbà tí Vantrel bá tún bẹ̀rẹ̀: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Ibi tó ti wá: %1</translation>
    </message>
    <message>
        <source>Source: %1 (as of %2)</source>
        <translation>Orísun: %1 (bí ó ṣe rí ní %2)</translation>
    </message>
    <message>
        <source>The update's note: %1</source>
        <translation>Àkíyèsí ìmúdójúìwọ̀n náà: %1</translation>
    </message>
    <message>
        <source>Update files not used:</source>
        <translation>Àwọn fáìlì ìmúdójúìwọ̀n tí a kò lò:</translation>
    </message>
    <message>
        <source>Searched for updates in: %1</source>
        <translation>A wá ìmúdójúìwọ̀n nínú: %1</translation>
    </message>
    <message>
        <source>The update %1 could not be set aside.</source>
        <translation>A kò lè yà ìmúdójúìwọ̀n %1 sọ́tọ̀.</translation>
    </message>
    <message>
        <source>The update was set aside in %1. From the next start, Vantrel uses the data shipped with it or another update installed.</source>
        <translation>A ti yà ìmúdójúìwọ̀n náà sọ́tọ̀ sínú %1. Láti ìgbà tí Vantrel bá tún bẹ̀rẹ̀, yóò lo dátà tó wá pẹ̀lú rẹ̀ tàbí ìmúdójúìwọ̀n mìíràn tí a ti fi sí i.</translation>
    </message>
    <message>
        <source>Candidates (%1)</source>
        <translation>Àwọn olùdíje (%1)</translation>
    </message>
    <message>
        <source>Not in this data: a data update can bring the commission's list.</source>
        <translation>Kò sí nínú dátà yìí: ìmúdójúìwọ̀n dátà lè mú àtòjọ àjọ elétò ìdìbò wá.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>A kò gbà á: %1</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Data in use</source>
        <translation>Dátà tí a ń lò</translation>
    </message>
    <message>
        <source>The data Vantrel uses, and where it comes from:</source>
        <translation>Dátà tí Vantrel ń lò, àti ibi tó ti wá:</translation>
    </message>
    <message>
        <source>Stop using this update</source>
        <translation>Dáwọ́ lílo ìmúdójúìwọ̀n yìí dúró</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
</context>
<context>
    <name>DatabaseLoader</name>
    <message>
        <source>the file is empty</source>
        <translation>fáìlì náà ṣófo</translation>
    </message>
    <message>
        <source>it starts with a byte-order mark, which a database in UTF-8 must not have</source>
        <translation>ó bẹ̀rẹ̀ pẹ̀lú byte-order mark (BOM), èyí tí àkójọ dátà ní UTF-8 kò gbọdọ̀ ní</translation>
    </message>
    <message>
        <source>it ends in the middle of a record after %1 bytes, so it is cut short</source>
        <translation>ó parí sí àárín ìkọsílẹ̀ kan lẹ́yìn báìtì %1, nítorí náà a ti gé e kúrú</translation>
    </message>
    <message>
        <source>it is not a JSON list of polling units</source>
        <translation>kì í ṣe àtòjọ àwọn ibùdó ìdìbò ní JSON</translation>
    </message>
    <message>
        <source>it is not valid JSON in UTF-8 at byte %1</source>
        <translation>kì í ṣe JSON tó tọ́ ní UTF-8 ní báìtì %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB, far more than a polling-unit database holds (a million units take about 151 MB)</source>
        <translation>%1: ó tóbi ju %2 MiB lọ, ó pọ̀ ju ohun tí àkójọ dátà ibùdó ìdìbò lè gbà lọ fíìfíì (ibùdó mílíọ̀nù kan gba nǹkan bí 151 MB)</translation>
    </message>
    <message>
        <source>%1: the file changed while it was read (it was cut, written or replaced); start the program again once it is complete</source>
        <translation>%1: fáìlì náà yí padà bí a ti ń kà á (a gé e kúrú, a kọ nǹkan sínú rẹ̀, tàbí a fi òmíràn rọ́pò rẹ̀); tún ètò náà bẹ̀rẹ̀ nígbà tí fáìlì náà bá ti pé</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: a kò lè kà á (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (not enough memory for %2 bytes)</source>
        <translation>%1: a kò lè kà á (ìrántí ẹ̀rọ kò tó fún báìtì %2)</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Cut</source>
        <translation>Gé</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ṣe ẹ̀dà</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lẹ̀ ẹ́</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Yan gbogbo rẹ̀</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Polling-unit code or name, e.g. 24/01/01/001 or st joseph (Ctrl+F)</source>
        <translation>Kóòdù tàbí orúkọ ibùdó ìdìbò, bí 24/01/01/001 tàbí st joseph (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find a polling unit</source>
        <translation>Wá ibùdó ìdìbò</translation>
    </message>
    <message>
        <source>Type the code on your voter card or words of the unit's name; matches are listed below</source>
        <translation>Tẹ kóòdù tó wà lórí káàdì ìdìbò rẹ tàbí ọ̀rọ̀ kan nínú orúkọ ibùdó náà; àwọn tó bá a mu yóò hàn nísàlẹ̀</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>kò sí kóòdù</translation>
    </message>
    <message>
        <source>LGA %1 — %2</source>
        <translation>Ìjọba Ìbílẹ̀ %1 — %2</translation>
    </message>
    <message>
        <source>Ward %1, %2 — %3</source>
        <translation>Wọ́ọ̀dù %1, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 — %2, %3 — %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>àti %1 mìíràn</translation>
    </message>
    <message>
        <source>No polling unit, ward or LGA matches “%1”.</source>
        <translation>Kò sí ibùdó ìdìbò, wọ́ọ̀dù tàbí Ìjọba Ìbílẹ̀ tó bá “%1” mu.</translation>
    </message>
    <message>
        <source>Polling-unit codes of Lagos State begin with 24.</source>
        <translation>Kóòdù ibùdó ìdìbò ní Ìpínlẹ̀ Èkó ń bẹ̀rẹ̀ pẹ̀lú 24.</translation>
    </message>
    <message>
        <source>No LGA has the code %1.</source>
        <translation>Kò sí Ìjọba Ìbílẹ̀ tó ní kóòdù %1.</translation>
    </message>
    <message>
        <source>The LGA %1 (%2) exists, but has no ward %3.</source>
        <translation>Ìjọba Ìbílẹ̀ %1 (%2) wà, ṣùgbọ́n kò ní wọ́ọ̀dù %3.</translation>
    </message>
    <message>
        <source>The ward %1 (%2, %3) exists, but has no unit %4.</source>
        <translation>Wọ́ọ̀dù %1 (%2, %3) wà, ṣùgbọ́n kò ní ibùdó %4.</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>Ibi kan ló bá a mu</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>Ibi %1 ló bá a mu</translation>
    </message>
    <message>
        <source>No exact match: 1 near match</source>
        <translation>Kò sí èyí tó bá a mu gẹ́lẹ́: ibi kan tó fẹ́rẹ̀ẹ́ bá a mu</translation>
    </message>
    <message>
        <source>No exact match: %1 near matches</source>
        <translation>Kò sí èyí tó bá a mu gẹ́lẹ́: ibi %1 tó fẹ́rẹ̀ẹ́ bá a mu</translation>
    </message>
    <message>
        <source>%1 matches; near matches follow the exact ones</source>
        <translation>Ibi %1 ló bá a mu; àwọn tó fẹ́rẹ̀ẹ́ bá a mu tẹ̀lé àwọn tó bá a mu gẹ́lẹ́</translation>
    </message>
    <message>
        <source>Getting the list of polling units ready…</source>
        <translation>À ń ṣètò àkójọ ibùdó ìdìbò…</translation>
    </message>
    <message>
        <source>Clear the find field</source>
        <translation>Pa ohun tí o kọ sínú àpótí ìwádìí rẹ́</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Àwọn ibi tí a rí</translation>
    </message>
</context>
<context>
    <name>FindSuggestion</name>
    <message>
        <source>the ward %1 (%2)</source>
        <translation>wọ́ọ̀dù %1 (%2)</translation>
    </message>
    <message>
        <source>the polling unit %1 (%2, %3)</source>
        <translation>ibùdó ìdìbò %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Looking for %1? &lt;a href="open"&gt;Open it in the registry&lt;/a&gt;</source>
        <translation>Ṣé %1 lò ń wá? &lt;a href="open"&gt;Ṣí i nínú àkọsílẹ̀&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Looking for %1? Open it in the registry</source>
        <translation>Ṣé %1 lò ń wá? Ṣí i nínú àkọsílẹ̀</translation>
    </message>
</context>
<context>
    <name>KeyboardPaths</name>
    <message>
        <source>Keys: %1</source>
        <translation>Bọ́tìnnì: %1</translation>
    </message>
    <message>
        <source>Notes password, export and import, language (%1)</source>
        <translation>Ọ̀rọ̀ aṣínà àkíyèsí, gbígbé jáde àti gbígbé wọlé, èdè (%1)</translation>
    </message>
    <message>
        <source>📸 Capture Result Sheet</source>
        <translation>📸 Ya ìwé èsì ìdìbò</translation>
    </message>
</context>
<context>
    <name>OfficeTables</name>
    <message>
        <source>1. STATE EXECUTIVE</source>
        <translation>1. ÌJỌBA ÌPÍNLẸ̀</translation>
    </message>
    <message>
        <source>1. STATE EXECUTIVE (GOVERNOR &amp; DEPUTY)</source>
        <translation>1. ÌJỌBA ÌPÍNLẸ̀ (GÓMÌNÀ ÀTI IGBÁKEJÌ RẸ̀)</translation>
    </message>
    <message>
        <source>2. THE SENATE</source>
        <translation>2. ILÉ AṢÒFIN ÀGBÀ</translation>
    </message>
    <message>
        <source>2. THE SENATE (NATIONAL ASSEMBLY - 3 SEATS)</source>
        <translation>2. ILÉ AṢÒFIN ÀGBÀ (ILÉ AṢÒFIN ÀPAPỌ̀ - ÌJÓKÒÓ 3)</translation>
    </message>
    <message>
        <source>3. HOUSE OF REPS</source>
        <translation>3. ILÉ AṢOJÚ-ṢÒFIN</translation>
    </message>
    <message>
        <source>3. HOUSE OF REPRESENTATIVES (24 FEDERAL CONSTITUENCIES)</source>
        <translation>3. ILÉ AṢOJÚ-ṢÒFIN (ẸKÙN ÌDÌBÒ ÀPAPỌ̀ 24)</translation>
    </message>
    <message>
        <source>4. STATE ASSEMBLY</source>
        <translation>4. ILÉ AṢÒFIN ÌPÍNLẸ̀</translation>
    </message>
    <message>
        <source>4. LAGOS STATE HOUSE OF ASSEMBLY (40 SEATS)</source>
        <translation>4. ILÉ AṢÒFIN ÌPÍNLẸ̀ ÈKÓ (ÌJÓKÒÓ 40)</translation>
    </message>
    <message>
        <source>5. LGA CHAIRMEN</source>
        <translation>5. ALÁGA ÌJỌBA ÌBÍLẸ̀</translation>
    </message>
    <message>
        <source>5. LOCAL GOVERNMENT COUNCIL CHAIRMEN (20 LGAs)</source>
        <translation>5. ÀWỌN ALÁGA ÌJỌBA ÌBÍLẸ̀ (ÌJỌBA ÌBÍLẸ̀ 20)</translation>
    </message>
    <message>
        <source>6. LCDA CHAIRMEN</source>
        <translation>6. ALÁGA LCDA</translation>
    </message>
    <message>
        <source>6. LCDA CHAIRMEN (37 LOCAL COUNCIL DEVELOPMENT AREAS)</source>
        <translation>6. ÀWỌN ALÁGA LCDA (ÀGBÈGBÈ ÌDÀGBÀSÓKÈ ÌJỌBA ÌBÍLẸ̀ 37)</translation>
    </message>
    <message>
        <source>To be confirmed</source>
        <translation>A kò tíì fìdí rẹ̀ múlẹ̀</translation>
    </message>
    <message>
        <source>Entire Lagos State</source>
        <translation>Gbogbo Ìpínlẹ̀ Èkó</translation>
    </message>
    <message>
        <source>Wards:</source>
        <translation>Àwọn wọ́ọ̀dù:</translation>
    </message>
    <message>
        <source>Parent:</source>
        <translation>Ìjọba Ìbílẹ̀ ìpilẹ̀ṣẹ̀:</translation>
    </message>
    <message>
        <source>LGAs:</source>
        <translation>Àwọn Ìjọba Ìbílẹ̀:</translation>
    </message>
    <message>
        <source>Governor of Lagos State</source>
        <translation>Gómìnà Ìpínlẹ̀ Èkó</translation>
    </message>
    <message>
        <source>Deputy Governor</source>
        <translation>Igbákejì Gómìnà</translation>
    </message>
    <message>
        <source>Lagos West Senatorial District</source>
        <translation>Ẹkùn Ìdìbò Ìwọ̀-Oòrùn Èkó</translation>
    </message>
    <message>
        <source>Lagos Central Senatorial District</source>
        <translation>Ẹkùn Ìdìbò Àárín Èkó</translation>
    </message>
    <message>
        <source>Lagos East Senatorial District</source>
        <translation>Ẹkùn Ìdìbò Ìlà-Oòrùn Èkó</translation>
    </message>
    <message>
        <source>%1 LGA</source>
        <translation>Ìjọba Ìbílẹ̀ %1</translation>
    </message>
    <message>
        <source>%1 LCDA</source>
        <translation>LCDA %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Olórí Ilé Aṣòfin</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 kò sí níbẹ̀</translation>
    </message>
    <message>
        <source>%1, or a library it needs, cannot be opened</source>
        <translation>a kò lè ṣí %1, tàbí apá ètò mìíràn tí ó nílò</translation>
    </message>
    <message>
        <source>%1 is not the print module of this version of Vantrel</source>
        <translation>%1 kì í ṣe apá ètò tí ń tẹ̀wé ti ẹ̀dà Vantrel yìí</translation>
    </message>
</context>
<context>
    <name>RegistryTreeModel</name>
    <message>
        <source>LGA, %1 wards, %2 polling units in the database, official INEC count %3</source>
        <translation>Ìjọba Ìbílẹ̀, wọ́ọ̀dù %1, ibùdó ìdìbò %2 nínú àkójọ dátà, iye ti INEC kéde %3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>Ward, %1 polling units in the database</source>
        <translation>Wọ́ọ̀dù, ibùdó ìdìbò %1 nínú àkójọ dátà</translation>
    </message>
    <message>
        <source>Polling unit</source>
        <translation>Ibùdó ìdìbò</translation>
    </message>
    <message>
        <source>%1, polling unit %2</source>
        <translation>%1, ibùdó ìdìbò %2</translation>
    </message>
    <message>
        <source>%1, polling unit with no code in the database</source>
        <translation>%1, ibùdó ìdìbò tí kò ní kóòdù nínú àkójọ dátà</translation>
    </message>
    <message>
        <source>Lagos Hierarchy (LGA &gt; Ward &gt; PU)</source>
        <translation>Ìtòlẹ́sẹẹsẹ Èkó (Ìjọba Ìbílẹ̀ &gt; Wọ́ọ̀dù &gt; Ibùdó)</translation>
    </message>
</context>
<context>
    <name>RepresentativesPanel</name>
    <message>
        <source>Representatives</source>
        <translation>Àwọn aṣojú</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tẹ̀ ẹ́ jáde...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Fi pamọ́ bí PDF...</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Ṣe ẹ̀dà rẹ̀ bí ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Copy short</source>
        <translation>Ṣe ẹ̀dà ṣókí</translation>
    </message>
    <message>
        <source>Code, unit, ward and LGA in at most 160 characters, for a text message</source>
        <translation>Kóòdù, ibùdó, wọ́ọ̀dù àti Ìjọba Ìbílẹ̀ nínú lẹ́tà 160 tàbí kò tó bẹ́ẹ̀, fún àtẹ̀jíṣẹ́</translation>
    </message>
    <message>
        <source>Code, unit, ward, LGA and the next election day in at most 160 characters, for a text message</source>
        <translation>Kóòdù, ibùdó, wọ́ọ̀dù, Ìjọba Ìbílẹ̀ àti ọjọ́ ìdìbò tó kàn nínú lẹ́tà 160 tàbí kò tó bẹ́ẹ̀, fún àtẹ̀jíṣẹ́</translation>
    </message>
    <message>
        <source>Show this seat in the offices tab</source>
        <translation>Fi ipò yìí hàn lójú ìwé àwọn ipò</translation>
    </message>
    <message>
        <source>no code in the database</source>
        <translation>kò sí kóòdù nínú àkójọ dátà</translation>
    </message>
    <message>
        <source>Choose a polling unit, ward or LGA to see who represents it.</source>
        <translation>Yan ibùdó ìdìbò, wọ́ọ̀dù tàbí Ìjọba Ìbílẹ̀ láti rí àwọn tó ń ṣojú rẹ̀.</translation>
    </message>
    <message>
        <source>The constituency data has no row for this place.</source>
        <translation>Dátà ẹkùn ìdìbò kò ní ìlà fún ibí yìí.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fáìlì PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A4 (*.pdf)</source>
        <translation>PDF, bébà A4 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A5 (*.pdf)</source>
        <translation>PDF, bébà A5 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A6 (*.pdf)</source>
        <translation>PDF, bébà A6 (*.pdf)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Fi pamọ́ bí PDF</translation>
    </message>
    <message>
        <source>Polling unit %1</source>
        <translation>Ibùdó ìdìbò %1</translation>
    </message>
    <message>
        <source>Add to calendar...</source>
        <translation>Fi kún kàlẹ́ńdà...</translation>
    </message>
    <message>
        <source>The election days of this unit as a calendar file (.ics)</source>
        <translation>Àwọn ọjọ́ ìdìbò ibùdó yìí bí fáìlì kàlẹ́ńdà (.ics)</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Fi kún kàlẹ́ńdà</translation>
    </message>
    <message>
        <source>The ballot of polling unit %1 is not known.</source>
        <translation>A kò mọ ìwé ìdìbò ibùdó ìdìbò %1.</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fáìlì kàlẹ́ńdà (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>A kò lè kọ %1: %2</translation>
    </message>
    <message>
        <source>Short card of %1 copied</source>
        <translation>A ti ṣe ẹ̀dà káàdì kúkúrú ti %1</translation>
    </message>
    <message>
        <source>Card of %1 copied as text</source>
        <translation>A ti ṣe ẹ̀dà káàdì ti %1 gẹ́gẹ́ bí ọ̀rọ̀</translation>
    </message>
    <message>
        <source>Card saved to %1</source>
        <translation>A ti fi káàdì pamọ́ sí %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tẹ̀ ẹ́ jáde</translation>
    </message>
    <message>
        <source>The card could not be sent to the printer %1.</source>
        <translation>A kò lè fi káàdì ránṣẹ́ sí ẹ̀rọ ìtẹ̀wé %1.</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1). Save as PDF still saves the card.</source>
        <translation>Ìtẹ̀wé kò ṣeé ṣe: a kò lè ṣí apá ètò tí ń tẹ̀wé (%1). Fi pamọ́ bí PDF ṣì ń fi káàdì pamọ́.</translation>
    </message>
    <message>
        <source>The card could not be printed to %1.</source>
        <translation>A kò lè tẹ káàdì sí %1.</translation>
    </message>
    <message>
        <source>Card sent to the printer %1</source>
        <translation>A ti fi káàdì ránṣẹ́ sí ẹ̀rọ ìtẹ̀wé %1</translation>
    </message>
    <message>
        <source>Card printed to %1</source>
        <translation>A ti tẹ káàdì sí %1</translation>
    </message>
    <message>
        <source>Elections at polling unit %1</source>
        <translation>Àwọn ìdìbò ní ibùdó ìdìbò %1</translation>
    </message>
    <message>
        <source>Election days saved to %1</source>
        <translation>A ti fi àwọn ọjọ́ ìdìbò pamọ́ sí %1</translation>
    </message>
    <message>
        <source>Ballot and representatives</source>
        <translation>Ìwé ìdìbò àti àwọn aṣojú</translation>
    </message>
    <message>
        <source>%1 general elections</source>
        <translation>Ìdìbò gbogbogbòò %1</translation>
    </message>
    <message>
        <source>Type the code on your voter card or your polling unit's name: Ctrl+F</source>
        <translation>Tẹ kóòdù tó wà lórí káàdì ìdìbò rẹ tàbí orúkọ ibùdó ìdìbò rẹ: Ctrl+F</translation>
    </message>
    <message>
        <source>Your polling unit: ballot and representatives</source>
        <translation>Ibùdó ìdìbò rẹ: ìwé ìdìbò àti àwọn aṣojú</translation>
    </message>
    <message>
        <source>This ward: ballot and representatives</source>
        <translation>Wọ́ọ̀dù yìí: ìwé ìdìbò àti àwọn aṣojú</translation>
    </message>
    <message>
        <source>This LGA: ballot and representatives</source>
        <translation>Ìjọba Ìbílẹ̀ yìí: ìwé ìdìbò àti àwọn aṣojú</translation>
    </message>
    <message>
        <source>The elections and your representatives</source>
        <translation>Àwọn ìdìbò àti àwọn aṣojú rẹ</translation>
    </message>
</context>
<context>
    <name>SmartText</name>
    <message>
        <source>%1: press Enter to show it in the registry; arrow keys move to the other places</source>
        <translation>%1: tẹ̀ Enter láti rí i nínú Àkọsílẹ̀; àwọn bọ́tìnnì ọfà ń gbé ọ lọ sí àwọn ibòmíràn</translation>
    </message>
    <message>
        <source>%1: %2 Wards
(Click to view in Registry)</source>
        <translation>%1: Wọ́ọ̀dù %2
(Tẹ̀ ẹ́ láti rí i nínú Àkọsílẹ̀)</translation>
    </message>
    <message>
        <source>Ward: %1
(Click to view PUs in Registry)</source>
        <translation>Wọ́ọ̀dù: %1
(Tẹ̀ ẹ́ láti rí àwọn ibùdó rẹ̀ nínú Àkọsílẹ̀)</translation>
    </message>
</context>
<context>
    <name>UnitCard</name>
    <message>
        <source>Constituency data is missing or damaged: %1</source>
        <translation>Dátà ẹkùn ìdìbò kò sí tàbí ó ti bàjẹ́: %1</translation>
    </message>
    <message>
        <source>The constituency data has no row for ward %1.</source>
        <translation>Dátà ẹkùn ìdìbò kò ní ìlà fún wọ́ọ̀dù %1.</translation>
    </message>
    <message>
        <source>Occupiers as known in July 2025 (2023 general elections, later court and by-election results, the July 2025 council elections).</source>
        <translation>Àwọn tó wà nípò bí a ṣe mọ̀ ọ́n ní oṣù Keje 2025 (ìdìbò gbogbogbòò 2023, èsì ilé ẹjọ́ àti ìdìbò àfikún lẹ́yìn rẹ̀, ìdìbò ìjọba ìbílẹ̀ oṣù Keje 2025).</translation>
    </message>
    <message>
        <source>State executive</source>
        <translation>Ìjọba Ìpínlẹ̀</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Ilé Aṣòfin Àgbà</translation>
    </message>
    <message>
        <source>House of Representatives</source>
        <translation>Ilé Aṣojú-ṣòfin</translation>
    </message>
    <message>
        <source>House of Assembly</source>
        <translation>Ilé Aṣòfin Ìpínlẹ̀</translation>
    </message>
    <message>
        <source>LGA chairman</source>
        <translation>Alága Ìjọba Ìbílẹ̀</translation>
    </message>
    <message>
        <source>LCDA chairmen</source>
        <translation>Àwọn alága LCDA</translation>
    </message>
    <message>
        <source> (inferred)</source>
        <translation> (a fi òye mọ̀ ọ́n)</translation>
    </message>
    <message>
        <source> (not known for this ward)</source>
        <translation> (a kò mọ̀ ọ́n fún wọ́ọ̀dù yìí)</translation>
    </message>
    <message>
        <source> (by LGA)</source>
        <translation> (nípasẹ̀ Ìjọba Ìbílẹ̀)</translation>
    </message>
    <message>
        <source>Polling unit %1</source>
        <translation>Ibùdó ìdìbò %1</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Ibùdó: %1</translation>
    </message>
    <message>
        <source>Ward: %1 (%2)</source>
        <translation>Wọ́ọ̀dù: %1 (%2)</translation>
    </message>
    <message>
        <source>LGA: %1</source>
        <translation>Ìjọba Ìbílẹ̀: %1</translation>
    </message>
    <message>
        <source>Representatives:</source>
        <translation>Àwọn aṣojú:</translation>
    </message>
    <message>
        <source>Made on %1.</source>
        <translation>A ṣe é ní %1.</translation>
    </message>
    <message>
        <source>Next election day: %1</source>
        <translation>Ọjọ́ ìdìbò tó kàn: %1</translation>
    </message>
    <message>
        <source> (from the offices table)</source>
        <translation> (láti inú tábìlì àwọn ipò)</translation>
    </message>
    <message>
        <source>the offices table lists %1 under %2</source>
        <translation>tábìlì àwọn ipò kọ %1 sábẹ́ %2</translation>
    </message>
    <message>
        <source>(inferred): the commission's 2023 polling-unit records place the ward there, but the offices table's ward lists do not confirm it.</source>
        <translation>(a fi òye mọ̀ ọ́n): àkọsílẹ̀ ibùdó ìdìbò àjọ elétò ìdìbò ti 2023 fi wọ́ọ̀dù náà síbẹ̀, ṣùgbọ́n àkójọ wọ́ọ̀dù inú tábìlì àwọn ipò kò fìdí rẹ̀ múlẹ̀.</translation>
    </message>
    <message>
        <source>(not known for this ward): neither source decides which seat it is.</source>
        <translation>(a kò mọ̀ ọ́n fún wọ́ọ̀dù yìí): kò sí orísun kankan tó sọ ipò wo ni.</translation>
    </message>
    <message>
        <source>Where the offices table lists the ward under another seat, the two sources disagree; the seat shown follows the commission's records.</source>
        <translation>Níbi tí tábìlì àwọn ipò ti kọ wọ́ọ̀dù náà sábẹ́ ipò mìíràn, orísun méjèèjì kò fohùn ṣọ̀kan; ipò tí a fi hàn tẹ̀lé àkọsílẹ̀ àjọ elétò ìdìbò.</translation>
    </message>
    <message>
        <source>(from the offices table): the offices table lists the ward under this LCDA.</source>
        <translation>(láti inú tábìlì àwọn ipò): tábìlì àwọn ipò kọ wọ́ọ̀dù náà sábẹ́ LCDA yìí.</translation>
    </message>
    <message>
        <source>(by LGA): every LCDA of the LGA; which of them holds the ward is not known.</source>
        <translation>(nípasẹ̀ Ìjọba Ìbílẹ̀): gbogbo LCDA Ìjọba Ìbílẹ̀ náà; a kò mọ èwo nínú wọn ló ni wọ́ọ̀dù náà.</translation>
    </message>
    <message>
        <source>Seats: the ward table, from the commission's 2023 polling-unit records. Occupiers: the offices tables, as known in July 2025.</source>
        <translation>Àwọn ipò: tábìlì wọ́ọ̀dù, láti inú àkọsílẹ̀ ibùdó ìdìbò àjọ elétò ìdìbò ti 2023. Àwọn tó wà nípò: tábìlì àwọn ipò, bí a ṣe mọ̀ wọ́n ní oṣù Keje 2025.</translation>
    </message>
    <message>
        <source>Seats: the ward table, from the commission's 2023 polling-unit records.</source>
        <translation>Àwọn ipò: tábìlì wọ́ọ̀dù, láti inú àkọsílẹ̀ ibùdó ìdìbò àjọ elétò ìdìbò ti 2023.</translation>
    </message>
    <message>
        <source> (uncertain)</source>
        <translation> (kò dájú)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 tàbí %2</translation>
    </message>
    <message>
        <source>Neither the commission's records nor the offices table decides which seat covers %1.</source>
        <translation>Àkọsílẹ̀ àjọ elétò ìdìbò àti tábìlì àwọn ipò kò sọ ipò wo ló bo %1.</translation>
    </message>
    <message>
        <source>The commission's records place %1 in %2; the offices table lists it under %3.</source>
        <translation>Àkọsílẹ̀ àjọ elétò ìdìbò fi %1 sí %2; tábìlì àwọn ipò kọ ọ́ sábẹ́ %3.</translation>
    </message>
    <message>
        <source>The commission's records place %1 in %2; the offices table does not confirm it.</source>
        <translation>Àkọsílẹ̀ àjọ elétò ìdìbò fi %1 sí %2; tábìlì àwọn ipò kò fìdí rẹ̀ múlẹ̀.</translation>
    </message>
</context>
<context>
    <name>UnitCardPage</name>
    <message>
        <source>Polling unit %1</source>
        <translation>Ibùdó ìdìbò %1</translation>
    </message>
    <message>
        <source>Ward: %1 (%2)</source>
        <translation>Wọ́ọ̀dù: %1 (%2)</translation>
    </message>
    <message>
        <source>LGA: %1</source>
        <translation>Ìjọba Ìbílẹ̀: %1</translation>
    </message>
    <message>
        <source>Representatives</source>
        <translation>Àwọn aṣojú</translation>
    </message>
    <message>
        <source>Made on %1.</source>
        <translation>A ṣe é ní %1.</translation>
    </message>
    <message>
        <source>Polling unit %1, page %2 of %3</source>
        <translation>Ibùdó ìdìbò %1, ojú ìwé %2 nínú %3</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>A kò lè kọ %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: it is a folder</source>
        <translation>A kò lè kọ %1: fódà ni</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>A kò lè kọ %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: the card could not be drawn</source>
        <translation>A kò lè kọ %1: a kò lè ya káàdì náà</translation>
    </message>
</context>
<context>
    <name>UnitStrip</name>
    <message>
        <source>Selected row</source>
        <translation>Ìlà tí a yàn</translation>
    </message>
    <message>
        <source> · LGA %1</source>
        <translation> · Ìjọba Ìbílẹ̀ %1</translation>
    </message>
    <message>
        <source> · Official INEC count: %1 PUs · Database count: %2 PUs · %3 wards</source>
        <translation> · Iye ti INEC kéde: ibùdó %1 · Iye nínú àkójọ dátà: ibùdó %2 · wọ́ọ̀dù %3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source> · Ward %1</source>
        <translation> · Wọ́ọ̀dù %1</translation>
    </message>
    <message>
        <source> · Database count: %1 polling units</source>
        <translation> · Iye nínú àkójọ dátà: ibùdó ìdìbò %1</translation>
    </message>
    <message>
        <source>no code in the database</source>
        <translation>kò sí kóòdù nínú àkójọ dátà</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Kóòdù %1</translation>
    </message>
</context>
<context>
    <name>UpdatePreview</name>
    <message>
        <source>Data update</source>
        <translation>Ìmúdójúìwọ̀n dátà</translation>
    </message>
    <message>
        <source>This data update would change:</source>
        <translation>Ìmúdójúìwọ̀n dátà yìí yóò yí àwọn nǹkan wọ̀nyí padà:</translation>
    </message>
    <message>
        <source>Use this update</source>
        <translation>Lo ìmúdójúìwọ̀n yìí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
</context>
<context>
    <name>UpdateSummary</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... àti %n mìíràn</numerusform>
        </translation>
    </message>
    <message>
        <source>Election days:</source>
        <translation>Àwọn ọjọ́ ìdìbò:</translation>
    </message>
    <message>
        <source>%1: %2 (a new election day)</source>
        <translation>%1: %2 (ọjọ́ ìdìbò tuntun)</translation>
    </message>
    <message>
        <source>%1: %2 becomes %3</source>
        <translation>%1: %2 di %3</translation>
    </message>
    <message>
        <source>%1: %2, unchanged</source>
        <translation>%1: %2, kò yí padà</translation>
    </message>
    <message>
        <source>The seats on its ballot become: %1</source>
        <translation>Àwọn ipò lórí ìwé ìdìbò rẹ̀ di: %1</translation>
    </message>
    <message>
        <source>%1 on %2: no longer in the calendar</source>
        <translation>%1 ní %2: kò sí nínú kàlẹ́ńdà mọ́</translation>
    </message>
    <message>
        <source>Office holders:</source>
        <translation>Àwọn tó wà nípò:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>kò sí àyípadà</translation>
    </message>
    <message>
        <source>%1 %2: a new ward</source>
        <translation>%1 %2: wọ́ọ̀dù tuntun</translation>
    </message>
    <message>
        <source>%1 %2: %3 %4 becomes %5</source>
        <translation>%1 %2: %3 %4 di %5</translation>
    </message>
    <message>
        <source>Wards and their seats:</source>
        <translation>Àwọn wọ́ọ̀dù àti ipò wọn:</translation>
    </message>
    <message>
        <source>Polling units:</source>
        <translation>Àwọn ibùdó ìdìbò:</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>a fi %n kún un</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>a yọ %n kúrò</numerusform>
        </translation>
    </message>
    <message>
        <source>The polling units change at the next start of Vantrel.</source>
        <translation>Àwọn ibùdó ìdìbò yóò yí padà nígbà tí Vantrel bá tún bẹ̀rẹ̀.</translation>
    </message>
    <message>
        <source>This update (number %1, as of %2) is not newer than the data in use (number %3), so it was not used: an older update cannot replace newer facts.</source>
        <translation>Ìmúdójúìwọ̀n yìí (nọ́mbà %1, bí ó ṣe rí ní %2) kò tuntun ju dátà tí a ń lò lọ (nọ́mbà %3), nítorí náà a kò lò ó: ìmúdójúìwọ̀n àtijọ́ kò lè rọ́pò òtítọ́ tuntun.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Láti ọwọ́: %1</translation>
    </message>
    <message>
        <source>As of: %1</source>
        <translation>Bí ó ṣe rí ní: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Àkíyèsí: %1</translation>
    </message>
    <message>
        <source>Update number %1, signed with key %2</source>
        <translation>Ìmúdójúìwọ̀n nọ́mbà %1, tí a fi kọ́kọ́rọ́ %2 buwọ́ lù</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read the update.</source>
        <translation>A kò lè ṣe fódà ìgbà díẹ̀ láti ka ìmúdójúìwọ̀n náà.</translation>
    </message>
    <message>
        <source>Candidates:</source>
        <translation>Àwọn olùdíje:</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 fún %2</translation>
    </message>
    <message>
        <source>1 seat</source>
        <translation>ipò kan</translation>
    </message>
    <message>
        <source>%1 seats</source>
        <translation>ipò %1</translation>
    </message>
</context>
<context>
    <name>VantrelApp</name>
    <message>
        <source>Help</source>
        <translation>Ìrànlọ́wọ́</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Nípa rẹ̀</translation>
    </message>
    <message>
        <source>Credits &amp; Copyright</source>
        <translation>Ìdúpẹ́ &amp; Ẹ̀tọ́ àṣẹ</translation>
    </message>
    <message>
        <source>A comprehensive digital-age registry and companion for voters in Lagos State and all state residents.</source>
        <translation>Àkọsílẹ̀ àti olùrànlọ́wọ́ ayélujára fún àwọn olùdìbò ní Ìpínlẹ̀ Èkó àti gbogbo olùgbé ìpínlẹ̀ náà.</translation>
    </message>
    <message>
        <source>Copyright &amp; Credits</source>
        <translation>Ẹ̀tọ́ àṣẹ &amp; Ìdúpẹ́</translation>
    </message>
    <message>
        <source>⚙️ Settings</source>
        <translation>⚙️ Ètò</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ètò</translation>
    </message>
    <message>
        <source> Polling Unit Registry </source>
        <translation> Àkọsílẹ̀ Ibùdó Ìdìbò </translation>
    </message>
    <message>
        <source> Elective Offices &amp; Constituencies </source>
        <translation> Àwọn Ipò Ìdìbò &amp; Ẹkùn Ìdìbò </translation>
    </message>
    <message>
        <source> Smart Search Engine </source>
        <translation> Ìwádìí Ọlọ́gbọ́n </translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Àwọn ojú ìwé</translation>
    </message>
    <message>
        <source>Text Documents (*.txt);;All Files (*.*)</source>
        <translation>Ìwé ọ̀rọ̀ (*.txt);;Gbogbo fáìlì (*.*)</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Fódà ni èyí, kì í ṣe fáìlì.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a device, a pipe or a socket).</source>
        <translation>Èyí kì í ṣe fáìlì lásán (ẹ̀rọ ni, tàbí páìpù, tàbí sọ́kẹ́ẹ̀tì).</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB.</source>
        <translation>Fáìlì náà tóbi ju 64 MB lọ.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Fáìlì náà kì í ṣe ọ̀rọ̀ UTF-8.</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>A nílò ọ̀rọ̀ aṣínà</translation>
    </message>
    <message>
        <source>Enter global notes password:</source>
        <translation>Tẹ ọ̀rọ̀ aṣínà àkíyèsí:</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>A kò gbà ọ́ láyè</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Ọ̀rọ̀ aṣínà kò tọ̀nà.</translation>
    </message>
    <message>
        <source>📝 Add/Edit Note</source>
        <translation>📝 Kọ/Ṣàtúnṣe àkíyèsí</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Olùkọ àkíyèsí</translation>
    </message>
    <message>
        <source>💾 Save Note</source>
        <translation>💾 Fi àkíyèsí pamọ́</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>A ti fi pamọ́</translation>
    </message>
    <message>
        <source>Note saved successfully.</source>
        <translation>A ti fi àkíyèsí pamọ́.</translation>
    </message>
    <message>
        <source>Save changes to this note?</source>
        <translation>Ṣé kí a fi àwọn àyípadà sí àkíyèsí yìí pamọ́?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Pa á tì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Gbé jáde</translation>
    </message>
    <message>
        <source>You have no notes to export.</source>
        <translation>O kò ní àkíyèsí kankan láti gbé jáde.</translation>
    </message>
    <message>
        <source>Exported Notes Collection</source>
        <translation>Àkójọ àkíyèsí tí a gbé jáde</translation>
    </message>
    <message>
        <source>Highlight and copy text below, or save to file.</source>
        <translation>Sàmì sí ọ̀rọ̀ nísàlẹ̀ kí o ṣe ẹ̀dà rẹ̀, tàbí fi pamọ́ sínú fáìlì.</translation>
    </message>
    <message>
        <source>💾 Save to .txt File</source>
        <translation>💾 Fi pamọ́ sínú fáìlì .txt</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Àṣìṣe nínú gbígbé jáde</translation>
    </message>
    <message>
        <source>The notes could not be saved to the file:
</source>
        <translation>A kò lè fi àwọn àkíyèsí pamọ́ sínú fáìlì náà:
</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Ó ti yọrí</translation>
    </message>
    <message>
        <source>Notes successfully exported to file.</source>
        <translation>A ti gbé àwọn àkíyèsí jáde sínú fáìlì.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Àṣìṣe nínú gbígbé wọlé</translation>
    </message>
    <message>
        <source>An error occurred while importing notes:
</source>
        <translation>Àṣìṣe kan ṣẹlẹ̀ nígbà tí a ń gbé àwọn àkíyèsí wọlé:
</translation>
    </message>
    <message>
        <source>No notes were found in this file.</source>
        <translation>A kò rí àkíyèsí kankan nínú fáìlì yìí.</translation>
    </message>
    <message>
        <source>Import Success</source>
        <translation>Gbígbé wọlé ti yọrí</translation>
    </message>
    <message>
        <source>Your notes have been successfully imported and mapped back to the Registry.</source>
        <translation>A ti gbé àwọn àkíyèsí rẹ wọlé, a sì ti dá wọn padà sí ààyè wọn nínú Àkọsílẹ̀.</translation>
    </message>
    <message>
        <source>1 note is not exported and will be lost when Vantrel closes.</source>
        <translation>A kò tíì gbé àkíyèsí kan jáde; yóò sọnù tí Vantrel bá tipa.</translation>
    </message>
    <message>
        <source>%1 notes are not exported and will be lost when Vantrel closes.</source>
        <translation>A kò tíì gbé àkíyèsí %1 jáde; wọn yóò sọnù tí Vantrel bá tipa.</translation>
    </message>
    <message>
        <source>Notes Not Exported</source>
        <translation>A kò tíì gbé àkíyèsí jáde</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Gbé jáde...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Jáde bẹ́ẹ̀ náà</translation>
    </message>
    <message>
        <source>App Settings &amp; Security</source>
        <translation>Ètò àti Ààbò</translation>
    </message>
    <message>
        <source>🔑 Set/Change Global Notes Password</source>
        <translation>🔑 Ṣètò/Yí ọ̀rọ̀ aṣínà àkíyèsí padà</translation>
    </message>
    <message>
        <source>Set or change the notes password</source>
        <translation>Ṣètò tàbí yí ọ̀rọ̀ aṣínà àkíyèsí padà</translation>
    </message>
    <message>
        <source>📄 Export All Notes</source>
        <translation>📄 Gbé gbogbo àkíyèsí jáde</translation>
    </message>
    <message>
        <source>Export all notes</source>
        <translation>Gbé gbogbo àkíyèsí jáde</translation>
    </message>
    <message>
        <source>📥 Import Notes from File</source>
        <translation>📥 Gbé àkíyèsí wọlé láti fáìlì</translation>
    </message>
    <message>
        <source>Import notes from a file</source>
        <translation>Gbé àkíyèsí wọlé láti fáìlì</translation>
    </message>
    <message>
        <source>🔓 Disable Forgotten Password (Recovery)</source>
        <translation>🔓 Mú ọ̀rọ̀ aṣínà tí o gbàgbé kúrò</translation>
    </message>
    <message>
        <source>Remove a forgotten password (recovery)</source>
        <translation>Mú ọ̀rọ̀ aṣínà tí o gbàgbé kúrò</translation>
    </message>
    <message>
        <source>Notes Security Hub</source>
        <translation>Ààbò àkíyèsí</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Èdè:</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Èdè ojú ètò</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ààbò</translation>
    </message>
    <message>
        <source>No recovery key is configured for this installation, so a notes password cannot be set.</source>
        <translation>Kò sí kọ́kọ́rọ́ ìgbàpadà nínú ètò yìí, nítorí náà a kò lè ṣètò ọ̀rọ̀ aṣínà àkíyèsí.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ṣètò ọ̀rọ̀ aṣínà</translation>
    </message>
    <message>
        <source>Enter new global password:

RULES:
- Maximum 6 characters
- Only numbers and letters (no symbols or spaces)</source>
        <translation>Tẹ ọ̀rọ̀ aṣínà tuntun:

ÒFIN:
- Lẹ́tà mẹ́fà ní pọ̀ jùlọ
- Nọ́mbà àti lẹ́tà nìkan (kò sí àmì tàbí àlàfo)</translation>
    </message>
    <message>
        <source>Global password removed.</source>
        <translation>A ti mú ọ̀rọ̀ aṣínà kúrò.</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Ọ̀rọ̀ aṣínà kò wúlò</translation>
    </message>
    <message>
        <source>Password MUST be 1 to 6 characters long and contain ONLY letters and numbers.</source>
        <translation>Ọ̀rọ̀ aṣínà GBỌ́DỌ̀ ní lẹ́tà kan sí mẹ́fà, kí ó sì jẹ́ lẹ́tà àti nọ́mbà NÌKAN.</translation>
    </message>
    <message>
        <source>Password successfully updated and securely locked to this device's hardware signature.</source>
        <translation>A ti yí ọ̀rọ̀ aṣínà padà, a sì ti so ó mọ́ ẹ̀rọ yìí ní ààbò.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Ìgbàpadà</translation>
    </message>
    <message>
        <source>There is no password currently active on this device.</source>
        <translation>Kò sí ọ̀rọ̀ aṣínà tó ń ṣiṣẹ́ lórí ẹ̀rọ yìí báyìí.</translation>
    </message>
    <message>
        <source>Password Recovery Center</source>
        <translation>Ibùdó ìgbàpadà ọ̀rọ̀ aṣínà</translation>
    </message>
    <message>
        <source>1. Copy and send this Encrypted Sequence to the Publishers:</source>
        <translation>1. Ṣe ẹ̀dà ọ̀wọ́ àmì àṣírí yìí kí o fi ránṣẹ́ sí àwọn atẹ̀wétà:</translation>
    </message>
    <message>
        <source>2. Enter the Decrypted Global Unlock Code received from Publishers:</source>
        <translation>2. Tẹ kóòdù ìṣí tí àwọn atẹ̀wétà fi ránṣẹ́ sí ọ:</translation>
    </message>
    <message>
        <source>Execute Universal Password Remover</source>
        <translation>Mú ọ̀rọ̀ aṣínà kúrò</translation>
    </message>
    <message>
        <source>Invalid Global Unlock Code.</source>
        <translation>Kóòdù ìṣí kò tọ̀nà.</translation>
    </message>
    <message>
        <source>Global Unlock Success</source>
        <translation>Ìṣí ti yọrí</translation>
    </message>
    <message>
        <source>Security Override Accepted. The Notes Password has been universally disabled.</source>
        <translation>A ti gba kóòdù náà. A ti mú ọ̀rọ̀ aṣínà àkíyèsí kúrò pátápátá.</translation>
    </message>
    <message>
        <source>Shows the offices of this category</source>
        <translation>Ó ń fi àwọn ipò ẹ̀ka yìí hàn</translation>
    </message>
    <message>
        <source>Please select an Elective Office Category from the menu above.</source>
        <translation>Jọ̀wọ́ yan ẹ̀ka ipò ìdìbò kan nínú àtòjọ lókè.</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ipò</translation>
    </message>
    <message>
        <source>Occupier</source>
        <translation>Ẹni tó wà nípò</translation>
    </message>
    <message>
        <source>Constituency Delimitation</source>
        <translation>Ààlà ẹkùn ìdìbò</translation>
    </message>
    <message>
        <source>Constituency of %1</source>
        <translation>Ẹkùn ìdìbò %1</translation>
    </message>
    <message>
        <source>Lagos polling-unit registry</source>
        <translation>Àkọsílẹ̀ ibùdó ìdìbò Èkó</translation>
    </message>
    <message>
        <source>LGAs, their wards and polling units. Right or Left opens or closes a row; Menu key, Shift+F10 or Ctrl+E adds a note to the selected row; Ctrl+Enter on a polling unit captures its result sheet.</source>
        <translation>Àwọn Ìjọba Ìbílẹ̀, wọ́ọ̀dù wọn àti ibùdó ìdìbò. Ọ̀tún tàbí Òsì ń ṣí ìlà tàbí ti í; bọ́tìnnì Menu, Shift+F10 tàbí Ctrl+E ń kọ àkíyèsí sí ìlà tí a yàn; Ctrl+Enter lórí ibùdó ìdìbò ń ya ìwé èsì rẹ̀.</translation>
    </message>
    <message>
        <source>Official INEC Count: %1 PUs
Database Count: %2 PUs
Contains %3 Wards
(Long-hold to add Note)</source>
        <translation>Iye ti INEC kéde: ibùdó %1
Iye nínú àkójọ dátà: ibùdó %2
Wọ́ọ̀dù %3 ló wà nínú rẹ̀
(Tẹ̀ ẹ́ mọ́lẹ̀ pẹ́ láti kọ àkíyèsí)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>Database Count: %1 Polling Units
(Long-hold to add Note)</source>
        <translation>Iye nínú àkójọ dátà: ibùdó ìdìbò %1
(Tẹ̀ ẹ́ mọ́lẹ̀ pẹ́ láti kọ àkíyèsí)</translation>
    </message>
    <message>
        <source>Double-click to capture Official Result Sheet
(Long-hold to add Note)</source>
        <translation>Tẹ̀ ẹ́ lẹ́ẹ̀mejì láti ya ìwé èsì ìdìbò
(Tẹ̀ ẹ́ mọ́lẹ̀ pẹ́ láti kọ àkíyèsí)</translation>
    </message>
    <message>
        <source>Camera Module</source>
        <translation>Kámẹ́rà</translation>
    </message>
    <message>
        <source>📸 Result Captured!</source>
        <translation>📸 A ti ya èsì!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Àkókò: %1</translation>
    </message>
    <message>
        <source>Geo-Tag: %1</source>
        <translation>Ibi tí ó wà: %1</translation>
    </message>
    <message>
        <source>No registry row matches %1; the database has no ward of that name</source>
        <translation>Kò sí ìlà nínú àkọsílẹ̀ tó bá %1 mu; àkójọ dátà kò ní wọ́ọ̀dù tó ń jẹ́ bẹ́ẹ̀</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Clear the question and the results</source>
        <translation>Pa ìbéèrè àti èsì rẹ́</translation>
    </message>
    <message>
        <source>LAGOS SMART SEARCH ENGINE</source>
        <translation>ÌWÁDÌÍ ỌLỌ́GBỌ́N ÈKÓ</translation>
    </message>
    <message>
        <source>Run Analytical Query</source>
        <translation>Ṣe ìtúpalẹ̀</translation>
    </message>
    <message>
        <source>Answers the question with the deep analytical report</source>
        <translation>Ó ń dáhùn ìbéèrè náà pẹ̀lú ìròyìn ìtúpalẹ̀ kíkún</translation>
    </message>
    <message>
        <source>Search question</source>
        <translation>Ìbéèrè ìwádìí</translation>
    </message>
    <message>
        <source>Type a question, for example an LGA's name with the word list or total; Enter runs it, the arrow keys bring back earlier questions</source>
        <translation>Tẹ ìbéèrè kan, fún àpẹẹrẹ orúkọ Ìjọba Ìbílẹ̀ pẹ̀lú ọ̀rọ̀ list tàbí total; Enter ń ṣe é, àwọn bọ́tìnnì ọfà ń mú ìbéèrè àtẹ̀yìnwá padà</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Èsì ìwádìí</translation>
    </message>
    <message>
        <source>Note for %1</source>
        <translation>Àkíyèsí fún %1</translation>
    </message>
    <message>
        <source>Exported notes</source>
        <translation>Àwọn àkíyèsí tí a gbé jáde</translation>
    </message>
    <message>
        <source>Encrypted sequence</source>
        <translation>Ọ̀wọ́ àmì àṣírí</translation>
    </message>
    <message>
        <source>Unlock code</source>
        <translation>Kóòdù ìṣí</translation>
    </message>
    <message>
        <source>%1: the ward table places it under %2; %3</source>
        <translation>%1: tábìlì wọ́ọ̀dù fi í sábẹ́ %2; %3</translation>
    </message>
    <message>
        <source>The polling-unit database could not be read, so the registry has no wards or units: %1</source>
        <translation>A kò lè ka àkójọpọ̀ àwọn ibùdó ìdìbò, nítorí náà àkọsílẹ̀ kò ní wọ́ọ̀dù tàbí ibùdó kankan: %1</translation>
    </message>
    <message>
        <source>the polling-unit database could not be read, so no ward can be matched with its seats</source>
        <translation>a kò lè ka àkójọpọ̀ àwọn ibùdó ìdìbò, nítorí náà a kò lè so wọ́ọ̀dù kankan mọ́ àwọn ipò rẹ̀</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dísíkì ti kún.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up (disk quota exceeded).</source>
        <translation>Ìpín tìrẹ lórí dísíkì ti tán (ààlà dísíkì ti kọjá).</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>A kò lè kọ fáìlì náà tán.</translation>
    </message>
    <message>
        <source>The reports below are in English, as the official counts are.</source>
        <translation>Èdè Gẹ̀ẹ́sì ni àwọn ìròyìn ìsàlẹ̀ yìí wà, gẹ́gẹ́ bí iye ti INEC kéde ṣe wà.</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>A ti fìdí rẹ̀ múlẹ̀</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Ẹ̀dà %1</translation>
    </message>
    <message>
        <source>Polling units: 2021 list; office holders as of July 2025</source>
        <translation>Àwọn ibùdó ìdìbò: àtòjọ ọdún 2021; àwọn tó wà nípò bí ó ṣe rí ní oṣù Keje 2025</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dátà</translation>
    </message>
    <message>
        <source>Open data update...</source>
        <translation>Ṣí ìmúdójúìwọ̀n dátà...</translation>
    </message>
    <message>
        <source>Data in use...</source>
        <translation>Dátà tí a ń lò...</translation>
    </message>
    <message>
        <source>Polling units: 2021 list; office holders as of %1</source>
        <translation>Àwọn ibùdó ìdìbò: àtòjọ ọdún 2021; àwọn tó wà nípò bí ó ṣe rí ní %1</translation>
    </message>
    <message>
        <source>Data update in use: %1, as of %2 (Data &gt; Data in use...)</source>
        <translation>Ìmúdójúìwọ̀n dátà tí a ń lò: %1, bí ó ṣe rí ní %2 (Dátà &gt; Dátà tí a ń lò...)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>àti %1 mìíràn</translation>
    </message>
    <message>
        <source>1 note cannot be written in this format, because the name of its row holds a line break or ends in white space; it is left out of the file:</source>
        <translation>A kò lè kọ àkíyèsí kan ní ọ̀nà ìkọ̀wé yìí, nítorí pé orúkọ ìlà rẹ̀ ní àmì ìlà tuntun nínú tàbí ó parí pẹ̀lú àlàfo; a kò fi í sínú fáìlì náà:</translation>
    </message>
    <message>
        <source>%1 notes cannot be written in this format, because the names of their rows hold line breaks or end in white space; they are left out of the file:</source>
        <translation>A kò lè kọ àkíyèsí %1 ní ọ̀nà ìkọ̀wé yìí, nítorí pé orúkọ ìlà wọn ní àmì ìlà tuntun nínú tàbí wọ́n parí pẹ̀lú àlàfo; a kò fi wọ́n sínú fáìlì náà:</translation>
    </message>
    <message>
        <source>Clear the question</source>
        <translation>Pa ìbéèrè rẹ́</translation>
    </message>
    <message>
        <source>Clear the results</source>
        <translation>Pa èsì rẹ́</translation>
    </message>
    <message>
        <source>Office: %1. Occupier: %2. Constituency: %3</source>
        <translation>Ipò: %1. Ẹni tó wà nípò: %2. Ẹkùn ìdìbò: %3</translation>
    </message>
    <message>
        <source>Adding notes: %p%</source>
        <translation>A ń ṣàfikún àkíyèsí: %p%</translation>
    </message>
    <message>
        <source>Adding notes to the view</source>
        <translation>A ń ṣàfikún àwọn àkíyèsí sí ọ̀rọ̀ tí a fi hàn</translation>
    </message>
</context>
</TS>
