<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ha" sourcelanguage="en">
<context>
    <name>AnswerPointer</name>
    <message>
        <source>To see who represents you, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Don ganin waɗanda ke wakiltar ku, &lt;a href="find"&gt;nemo rumfar zaɓenku a cikin kundin (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see who represents you, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Don ganin waɗanda ke wakiltar ku, nemo rumfar zaɓenku a cikin kundin (Ctrl+F)</translation>
    </message>
    <message>
        <source>&lt;a href="open"&gt;Open polling unit %1 in the registry&lt;/a&gt;</source>
        <translation>&lt;a href="open"&gt;Buɗe rumfar zaɓe %1 a cikin kundin&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open polling unit %1 in the registry</source>
        <translation>Buɗe rumfar zaɓe %1 a cikin kundin</translation>
    </message>
    <message>
        <source>No polling unit has the code %1.</source>
        <translation>Babu rumfar zaɓe mai lamba %1.</translation>
    </message>
    <message>
        <source>To see who stands for each seat on your ballot, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Don ganin ʼyan takarar kowace kujera a takardar zaɓenku, &lt;a href="find"&gt;nemo rumfar zaɓenku a cikin kundin (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see who stands for each seat on your ballot, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Don ganin ʼyan takarar kowace kujera a takardar zaɓenku, nemo rumfar zaɓenku a cikin kundin (Ctrl+F)</translation>
    </message>
    <message>
        <source>The dates of the elections are not known here: the election calendar could not be read.</source>
        <translation>Ba a san ranakun zaɓe a nan ba: ba a iya karanta kalandar zaɓe ba.</translation>
    </message>
    <message>
        <source>Election days:</source>
        <translation>Ranakun zaɓe:</translation>
    </message>
    <message>
        <source>%1 (held): %2 — %3</source>
        <translation>%1 (an riga an yi): %2 — %3</translation>
    </message>
    <message>
        <source>%1 (%2): %3 — %4</source>
        <translation>%1 (%2): %3 — %4</translation>
    </message>
    <message>
        <source>To see your own ballot and where you vote, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>Don ganin takardar zaɓenku da inda za ku kaɗa ƙuriʼa, &lt;a href="find"&gt;nemo rumfar zaɓenku a cikin kundin (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see your own ballot and where you vote, find your polling unit in the registry (Ctrl+F)</source>
        <translation>Don ganin takardar zaɓenku da inda za ku kaɗa ƙuriʼa, nemo rumfar zaɓenku a cikin kundin (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>Ballot</name>
    <message>
        <source>held on %1</source>
        <translation>an yi zaɓen ranar %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>yau</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>gobe</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>saura kwana %1</translation>
    </message>
    <message>
        <source>Presidential and National Assembly elections</source>
        <translation>Zaɓen Shugaban Ƙasa da na Majalisar Tarayya</translation>
    </message>
    <message>
        <source>Governorship and State House of Assembly elections</source>
        <translation>Zaɓen Gwamna da na Majalisar Dokokin Jiha</translation>
    </message>
    <message>
        <source>President</source>
        <translation>Shugaban Ƙasa</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Gwamna</translation>
    </message>
    <message>
        <source>%1, with the Vice President (one joint ticket)</source>
        <translation>%1, tare da Mataimakin Shugaban Ƙasa (tikitin takara ɗaya)</translation>
    </message>
    <message>
        <source>%1, with the Deputy Governor (one joint ticket)</source>
        <translation>%1, tare da Mataimakin Gwamna (tikitin takara ɗaya)</translation>
    </message>
    <message>
        <source>Ballot</source>
        <translation>Takardar zaɓe</translation>
    </message>
    <message>
        <source>%1 ballot</source>
        <translation>Takardar zaɓe ta %1</translation>
    </message>
    <message>
        <source>LGA and LCDA chairmen and councillors are on neither ballot: the state's own electoral commission (LASIEC) elects them on other dates.</source>
        <translation>Shugabannin ƙananan hukumomi da na LCDA, da kansiloli, ba sa cikin ko ɗaya daga cikin takardun zaɓen nan biyu: hukumar zaɓen jihar ita kanta (LASIEC) ce ke gudanar da zaɓensu a wasu ranaku.</translation>
    </message>
    <message>
        <source>Dates as announced by INEC on %1; check INEC's announcements for changes.</source>
        <translation>Ranakun kamar yadda INEC ta sanar a ranar %1; ku duba sanarwar INEC don ganin sauye-sauye.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held. The occupiers shown are as known in July 2025, before them.</source>
        <translation>An riga an yi babban zaɓen %1. Masu riƙe da muƙaman da aka nuna su ne waɗanda aka sani a watan Yulin 2025, kafin zaɓen.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held.</source>
        <translation>An riga an yi babban zaɓen %1.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held. The occupiers shown are as known in %2, before them.</source>
        <translation>An riga an yi babban zaɓen %1. Masu riƙe da muƙaman da aka nuna su ne waɗanda aka sani a %2, kafin zaɓen.</translation>
    </message>
    <message>
        <source>Bring your Permanent Voter Card (PVC).</source>
        <translation>Ku zo da katin zaɓenku na dindindin (PVC).</translation>
    </message>
    <message>
        <source>You can vote only at the polling unit where you registered.</source>
        <translation>A rumfar zaɓen da kuka yi rajista kaɗai za ku iya kaɗa ƙuriʼa.</translation>
    </message>
    <message>
        <source>You can vote only at the polling unit where you registered; for voters registered here, that is %1.</source>
        <translation>A rumfar zaɓen da kuka yi rajista kaɗai za ku iya kaɗa ƙuriʼa; ga masu zaɓen da suka yi rajista a nan, ita ce %1.</translation>
    </message>
    <message>
        <source>Phones and cameras stay out of the voting cubicle.</source>
        <translation>Waya da kyamara ba sa shiga keɓaɓɓen wurin kaɗa ƙuriʼa.</translation>
    </message>
    <message>
        <source>Voters in the queue when the poll closes may still vote.</source>
        <translation>Masu zaɓen da ke kan layi lokacin da aka rufe zaɓe za su iya kaɗa ƙuriʼa duk da haka.</translation>
    </message>
    <message>
        <source>INEC sets the opening hours in its guidelines for each election.</source>
        <translation>INEC ce ke tsayar da lokutan zaɓe a cikin ƙaʼidojinta na kowane zaɓe.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 (polling unit %4)</source>
        <translation>%1, %2, %3 (rumfar zaɓe %4)</translation>
    </message>
    <message>
        <source>%1: vote at %2</source>
        <translation>%1: ku kaɗa ƙuriʼa a %2</translation>
    </message>
    <message>
        <source>Tomorrow: %1. Vote at %2 (polling unit %3).</source>
        <translation>Gobe: %1. Ku kaɗa ƙuriʼa a %2 (rumfar zaɓe %3).</translation>
    </message>
    <message>
        <source>Election dates are missing or damaged: %1</source>
        <translation>Ranakun zaɓe ba sa nan ko sun lalace: %1</translation>
    </message>
    <message>
        <source> (running mate: %1)</source>
        <translation> (abokin takara: %1)</translation>
    </message>
    <message>
        <source>Candidates on %1:</source>
        <translation>ʼYan takarar ranar %1:</translation>
    </message>
    <message>
        <source>Candidates:</source>
        <translation>ʼYan takara:</translation>
    </message>
    <message>
        <source>Candidates: not in this data. The electoral commission publishes the final list; a data update can add it.</source>
        <translation>ʼYan takara: ba sa cikin waɗannan bayanai. Hukumar zaɓe ce ke wallafa jerin ƙarshe; sabuntawar bayanai za ta iya ƙara shi.</translation>
    </message>
    <message>
        <source>Candidates: this list names none for this seat.</source>
        <translation>ʼYan takara: wannan jerin bai ambaci kowa na wannan kujera ba.</translation>
    </message>
    <message>
        <source>no candidate listed</source>
        <translation>babu ɗan takara a jerin</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>ɗan takara ɗaya</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>ʼyan takara %1</translation>
    </message>
    <message>
        <source>Candidates as published: %1.</source>
        <translation>ʼYan takara kamar yadda aka wallafa su: %1.</translation>
    </message>
    <message>
        <source>Candidates, %1:</source>
        <translation>ʼYan takara, %1:</translation>
    </message>
    <message>
        <source>Held on %1</source>
        <translation>An yi zaɓen ranar %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>The %1 elections were held on %2.</source>
        <translation>An yi zaɓukan %1 a ranakun %2.</translation>
    </message>
    <message>
        <source>The occupiers shown are as known in %1, before them.</source>
        <translation>Masu riƙe da muƙaman da aka nuna su ne waɗanda aka sani a %1, kafin zaɓukan.</translation>
    </message>
</context>
<context>
    <name>BallotSection</name>
    <message>
        <source>Election dates are missing or damaged: %1</source>
        <translation>Ranakun zaɓe ba sa nan ko sun lalace: %1</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ko</translation>
    </message>
    <message>
        <source>The wards of this LGA vote for different seats: choose a ward or unit for your own ballot.</source>
        <translation>Gundumomin wannan ƙaramar hukuma suna zaɓen kujeru daban-daban: ku zaɓi gunduma ko rumfa don ganin takardar zaɓenku.</translation>
    </message>
    <message>
        <source>Show all %1 candidates</source>
        <translation>Nuna dukkan ʼyan takara %1</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: ba a iya karanta shi ba (%2)</translation>
    </message>
    <message>
        <source>%1: a folder, not a file</source>
        <translation>%1: babban fayil ne, ba fayil ba</translation>
    </message>
    <message>
        <source>%1: not a regular file (a pipe, socket or device)</source>
        <translation>%1: ba fayil na yau da kullum ba ne (bututu ne, ko soket, ko naʼura)</translation>
    </message>
    <message>
        <source>%1: cannot be read (no such file)</source>
        <translation>%1: ba a iya karanta shi ba (babu irin wannan fayil)</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, far more than such a file holds</source>
        <translation>%1: ya fi baiti %2 girma, fiye da abin da irin wannan fayil ke ɗauka nesa ba kusa ba</translation>
    </message>
</context>
<context>
    <name>DataSet</name>
    <message>
        <source>When the office holders were known is not recorded.</source>
        <translation>Ba a rubuta lokacin da aka san masu riƙe da muƙaman ba.</translation>
    </message>
    <message>
        <source>Office holders as known on %1, from the data update by %2.</source>
        <translation>Masu riƙe da muƙamai kamar yadda aka san su a ranar %1, daga sabuntawar bayanai ta %2.</translation>
    </message>
    <message>
        <source>Office holders as known in %1.</source>
        <translation>Masu riƙe da muƙamai kamar yadda aka san su a %1.</translation>
    </message>
    <message>
        <source>as of %1; the %2 election may have changed it</source>
        <translation>kamar yadda yake a %1; zaɓen %2 zai iya sauya shi</translation>
    </message>
    <message>
        <source>The holders below are as of %1; the %2 election may have changed them.</source>
        <translation>Masu riƙe da muƙaman da ke ƙasa kamar yadda suke a %1; zaɓen %2 zai iya sauya su.</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read it.</source>
        <translation>Ba a iya ƙirƙirar babban fayil na wucin gadi don karanta shi ba.</translation>
    </message>
    <message>
        <source>A newer update (number %1) is in use.</source>
        <translation>Ana amfani da wata sabuntawa mafi sabo (lamba %1).</translation>
    </message>
</context>
<context>
    <name>DataUpdate</name>
    <message>
        <source>The update file could not be opened (%1). Check that it is still there and that you may read it.</source>
        <translation>Ba a iya buɗe fayil ɗin sabuntawar ba (%1). Ku duba ko yana nan har yanzu, da kuma ko kuna da izinin karanta shi.</translation>
    </message>
    <message>
        <source>This is not a file but a folder, pipe or device, so it was not used. Choose the update file itself.</source>
        <translation>Wannan ba fayil ba ne, babban fayil ne, ko bututu, ko naʼura, don haka ba a yi amfani da shi ba. Ku zaɓi fayil ɗin sabuntawar kansa.</translation>
    </message>
    <message>
        <source>This file is empty, so it is not a Vantrel data update. Download the update again.</source>
        <translation>Wannan fayil babu komai a cikinsa, don haka ba sabuntawar bayanai ta Vantrel ba ce. Ku sake sauko da sabuntawar.</translation>
    </message>
    <message>
        <source>This is not a Vantrel data update, so it was not used. Choose the .vantrel file you received from the publisher.</source>
        <translation>Wannan ba sabuntawar bayanai ta Vantrel ba ce, don haka ba a yi amfani da ita ba. Ku zaɓi fayil ɗin .vantrel da kuka karɓa daga mai wallafawa.</translation>
    </message>
    <message>
        <source>This update file is damaged or incomplete (%1), so it was not used. Download it again.</source>
        <translation>Wannan fayil na sabuntawa ya lalace ko bai cika ba (%1), don haka ba a yi amfani da shi ba. Ku sake sauko da shi.</translation>
    </message>
    <message>
        <source>This update file holds %1, which no update holds, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Wannan fayil na sabuntawa yana ɗauke da %1, wanda babu sabuntawar da ke ɗauke da shi, don haka ba a yi amfani da fayil ɗin ba. Ku nemi sabuntawa daga sahihin mai wallafawa.</translation>
    </message>
    <message>
        <source>This update file holds %1 twice, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Wannan fayil na sabuntawa yana ɗauke da %1 sau biyu, don haka ba a yi amfani da shi ba. Ku nemi sabuntawa daga sahihin mai wallafawa.</translation>
    </message>
    <message>
        <source>This update holds a file this version of Vantrel does not know (%1), so it was not used. It may be meant for a newer version of Vantrel.</source>
        <translation>Wannan sabuntawa tana ɗauke da fayil ɗin da wannan sigar Vantrel ba ta san shi ba (%1), don haka ba a yi amfani da ita ba. Wataƙila an yi ta ne don sabuwar sigar Vantrel.</translation>
    </message>
    <message>
        <source>This update file holds a %1 far larger than any real one, so it was not used.</source>
        <translation>Wannan fayil na sabuntawa yana ɗauke da %1 wanda ya fi kowane na gaske girma nesa ba kusa ba, don haka ba a yi amfani da fayil ɗin ba.</translation>
    </message>
    <message>
        <source>This update file unpacks to far more than any real update (it may be made to fill the disk), so it was not used.</source>
        <translation>Idan aka buɗe kunshin wannan fayil na sabuntawa, zai fi kowace sabuntawa ta gaske girma nesa ba kusa ba (wataƙila an yi shi ne don cika faifan ajiya), don haka ba a yi amfani da shi ba.</translation>
    </message>
    <message>
        <source>This archive holds no MANIFEST, so it is not a Vantrel data update and was not used.</source>
        <translation>Wannan kunshin fayiloli ba shi da MANIFEST, don haka ba sabuntawar bayanai ta Vantrel ba ce, kuma ba a yi amfani da shi ba.</translation>
    </message>
    <message>
        <source>This update carries no signature, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Wannan sabuntawa ba ta da sa hannu, don haka ba a yi amfani da ita ba. Ku nemi sabuntawa daga sahihin mai wallafawa.</translation>
    </message>
    <message>
        <source>The signature of this update (MANIFEST.minisig) is damaged, so it was not used. Download the update again.</source>
        <translation>Sa hannun wannan sabuntawa (MANIFEST.minisig) ya lalace, don haka ba a yi amfani da ita ba. Ku sake sauko da sabuntawar.</translation>
    </message>
    <message>
        <source>This installation trusts no update publisher, so no data update can be used. Its settings must name the publisher's key.</source>
        <translation>Vantrel ɗin da aka saka a wannan naʼura bai amince da kowane mai wallafa sabuntawa ba, don haka ba za a iya amfani da kowace sabuntawar bayanai ba. Dole ne saitunansa su ambaci maɓallin mai wallafawa.</translation>
    </message>
    <message>
        <source>This file is not signed by a publisher this installation trusts, so it was not used. Ask for an update from the official publisher.</source>
        <translation>Wannan fayil ba shi da sa hannun wani mai wallafawa da Vantrel ɗin da aka saka a wannan naʼura ya amince da shi, don haka ba a yi amfani da shi ba. Ku nemi sabuntawa daga sahihin mai wallafawa.</translation>
    </message>
    <message>
        <source>This update has been changed since it was signed (%1 does not match its signature), so it was not used.</source>
        <translation>An sauya wannan sabuntawa bayan an sa mata hannu (%1 da sa hannunta ba su dace ba), don haka ba a yi amfani da ita ba.</translation>
    </message>
    <message>
        <source>This update's MANIFEST cannot be read (%1), so it was not used. Ask the publisher for a corrected update.</source>
        <translation>Ba a iya karanta MANIFEST ɗin wannan sabuntawa ba (%1), don haka ba a yi amfani da ita ba. Ku nemi gyararriyar sabuntawa daga mai wallafawa.</translation>
    </message>
    <message>
        <source>This update holds %1, which its MANIFEST does not list, so it was not used.</source>
        <translation>Wannan sabuntawa tana ɗauke da %1, wanda MANIFEST ɗinta bai lissafa ba, don haka ba a yi amfani da ita ba.</translation>
    </message>
    <message>
        <source>This update is incomplete: its MANIFEST lists %1, which the file does not hold, so it was not used. Download it again.</source>
        <translation>Wannan sabuntawa ba ta cika ba: MANIFEST ɗinta ya lissafa %1, amma fayil ɗin ba ya ɗauke da shi, don haka ba a yi amfani da ita ba. Ku sake sauko da ita.</translation>
    </message>
    <message>
        <source>The %1 in this update cannot be used (%2), so the update was not used. Ask the publisher for a corrected update.</source>
        <translation>Ba za a iya amfani da %1 da ke cikin wannan sabuntawa ba (%2), don haka ba a yi amfani da sabuntawar ba. Ku nemi gyararriyar sabuntawa daga mai wallafawa.</translation>
    </message>
    <message>
        <source>The %1 and %2 in this update do not agree (%3), so it was not used.</source>
        <translation>%1 da %2 da ke cikin wannan sabuntawa ba su jitu ba (%3), don haka ba a yi amfani da ita ba.</translation>
    </message>
    <message>
        <source>The update could not be unpacked (%1). Make room on the disk and try again.</source>
        <translation>Ba a iya buɗe kunshin sabuntawar ba (%1). Ku samar da wuri a faifan ajiya, sannan ku sake gwadawa.</translation>
    </message>
    <message>
        <source>its trusted comment</source>
        <translation>amintaccen sharhinta</translation>
    </message>
    <message>
        <source>the archive ends early</source>
        <translation>kunshin ya ƙare kafin lokacinsa</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>ƙwaƙwalwar ajiya ta ƙare</translation>
    </message>
    <message>
        <source>a link named %1</source>
        <translation>mahaɗi mai suna %1</translation>
    </message>
    <message>
        <source>a folder named %1</source>
        <translation>babban fayil mai suna %1</translation>
    </message>
    <message>
        <source>a device or pipe named %1</source>
        <translation>naʼura ko bututu mai suna %1</translation>
    </message>
    <message>
        <source>the path %1 in place of a file name</source>
        <translation>hanyar %1 a madadin sunan fayil</translation>
    </message>
    <message>
        <source>it lists no polling unit</source>
        <translation>bai lissafa rumfar zaɓe ko ɗaya ba</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>babban fayil %1 babu shi</translation>
    </message>
    <message>
        <source>This computer lacks a part of Vantrel that reads update files (%1), so no update can be used. Reinstall Vantrel.</source>
        <translation>Wannan kwamfuta ba ta da wani sashe na Vantrel da ke karanta fayilolin sabuntawa (%1), don haka ba za a iya amfani da kowace sabuntawa ba. Ku sake shigar da Vantrel.</translation>
    </message>
</context>
<context>
    <name>DataUpdates</name>
    <message>
        <source>Polling units (%1)</source>
        <translation>Rumfunan zaɓe (%1)</translation>
    </message>
    <message>
        <source>Wards and their seats (%1)</source>
        <translation>Gundumomi da kujerunsu (%1)</translation>
    </message>
    <message>
        <source>Election days (%1)</source>
        <translation>Ranakun zaɓe (%1)</translation>
    </message>
    <message>
        <source>Office holders (%1)</source>
        <translation>Masu riƙe da muƙamai (%1)</translation>
    </message>
    <message>
        <source>the update of %1 by %2, number %3, key %4, kept in %5</source>
        <translation>sabuntawar %1 ta %2, lamba %3, maɓalli %4, an ajiye ta a %5</translation>
    </message>
    <message>
        <source>shipped with Vantrel %1</source>
        <translation>bayanan da suka zo tare da Vantrel %1</translation>
    </message>
    <message>
        <source>Vantrel data updates (*.vantrel)</source>
        <translation>Sabuntawar bayanai ta Vantrel (*.vantrel)</translation>
    </message>
    <message>
        <source>Data update</source>
        <translation>Sabuntawar bayanai</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read the update.</source>
        <translation>Ba a iya ƙirƙirar babban fayil na wucin gadi don karanta sabuntawar ba.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Ba a iya ƙirƙirar babban fayil %1 ba.</translation>
    </message>
    <message>
        <source>The update changed while it was being kept.</source>
        <translation>Sabuntawar ta sauya a lokacin da ake ajiye ta.</translation>
    </message>
    <message>
        <source>The update could not be kept, so it was not used: %1</source>
        <translation>Ba a iya ajiye sabuntawar ba, don haka ba a yi amfani da ita ba: %1</translation>
    </message>
    <message>
        <source>The update is in use.</source>
        <translation>Ana amfani da sabuntawar.</translation>
    </message>
    <message>
        <source>Its polling units are used from the next start of Vantrel.</source>
        <translation>Za a fara amfani da rumfunan zaɓenta idan Vantrel ya sake farawa.</translation>
    </message>
    <message>
        <source>The shipped data set's description could not be read: %1</source>
        <translation>Ba a iya karanta siffantawar bayanan da suka zo tare da Vantrel ba: %1</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>Abin da ake amfani da shi yanzu: %1</translation>
    </message>
    <message>
        <source>From the next start: %1</source>
        <translation>Idan Vantrel ya sake farawa: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Daga: %1</translation>
    </message>
    <message>
        <source>Source: %1 (as of %2)</source>
        <translation>Tushe: %1 (kamar yadda yake a %2)</translation>
    </message>
    <message>
        <source>The update's note: %1</source>
        <translation>Bayanin sabuntawar: %1</translation>
    </message>
    <message>
        <source>Update files not used:</source>
        <translation>Fayilolin sabuntawa da ba a yi amfani da su ba:</translation>
    </message>
    <message>
        <source>Searched for updates in: %1</source>
        <translation>An nemi sabuntawa a cikin: %1</translation>
    </message>
    <message>
        <source>The update %1 could not be set aside.</source>
        <translation>Ba a iya ajiye sabuntawa %1 a gefe ba.</translation>
    </message>
    <message>
        <source>The update was set aside in %1. From the next start, Vantrel uses the data shipped with it or another update installed.</source>
        <translation>An ajiye sabuntawar a gefe a %1. Idan Vantrel ya sake farawa, zai yi amfani da bayanan da suka zo tare da shi, ko wata sabuntawar da aka saka.</translation>
    </message>
    <message>
        <source>Candidates (%1)</source>
        <translation>ʼYan takara (%1)</translation>
    </message>
    <message>
        <source>Not in this data: a data update can bring the commission's list.</source>
        <translation>Ba sa cikin waɗannan bayanai: sabuntawar bayanai za ta iya kawo jerin hukumar zaɓe.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>An ƙi: %1</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Data in use</source>
        <translation>Bayanan da ake amfani da su</translation>
    </message>
    <message>
        <source>The data Vantrel uses, and where it comes from:</source>
        <translation>Bayanan da Vantrel ke amfani da su, da inda suka fito:</translation>
    </message>
    <message>
        <source>Stop using this update</source>
        <translation>Daina amfani da wannan sabuntawa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
</context>
<context>
    <name>DatabaseLoader</name>
    <message>
        <source>the file is empty</source>
        <translation>fayil ɗin babu komai a cikinsa</translation>
    </message>
    <message>
        <source>it starts with a byte-order mark, which a database in UTF-8 must not have</source>
        <translation>ya fara da byte-order mark (BOM), wanda bai kamata rumbun bayanai na UTF-8 ya kasance da shi ba</translation>
    </message>
    <message>
        <source>it ends in the middle of a record after %1 bytes, so it is cut short</source>
        <translation>ya ƙare a tsakiyar bayanan wata rumfa bayan baiti %1, don haka an yanke ƙarshensa</translation>
    </message>
    <message>
        <source>it is not a JSON list of polling units</source>
        <translation>ba jerin rumfunan zaɓe na JSON ba ne</translation>
    </message>
    <message>
        <source>it is not valid JSON in UTF-8 at byte %1</source>
        <translation>ba JSON na UTF-8 mai inganci ba ne a baiti na %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB, far more than a polling-unit database holds (a million units take about 151 MB)</source>
        <translation>%1: ya fi %2 MiB girma, fiye da abin da rumbun bayanan rumfunan zaɓe ke ɗauka nesa ba kusa ba (rumfuna miliyan ɗaya suna ɗaukar kusan 151 MB)</translation>
    </message>
    <message>
        <source>%1: the file changed while it was read (it was cut, written or replaced); start the program again once it is complete</source>
        <translation>%1: fayil ɗin ya sauya a lokacin da ake karanta shi (an yanke shi, ko an rubuta a cikinsa, ko an musanya shi da wani); ku sake fara shirin da zarar fayil ɗin ya cika</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: ba a iya karanta shi ba (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (not enough memory for %2 bytes)</source>
        <translation>%1: ba a iya karanta shi ba (ƙwaƙwalwar ajiya ba ta isa ga baiti %2 ba)</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Cut</source>
        <translation>Yanke</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kwafa</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liƙa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaɓi duka</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Polling-unit code or name, e.g. 24/01/01/001 or st joseph (Ctrl+F)</source>
        <translation>Lamba ko sunan rumfar zaɓe, misali 24/01/01/001 ko st joseph (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find a polling unit</source>
        <translation>Nemo rumfar zaɓe</translation>
    </message>
    <message>
        <source>Type the code on your voter card or words of the unit's name; matches are listed below</source>
        <translation>Ku rubuta lambar da ke kan katin zaɓenku, ko kalmomi daga sunan rumfar; sakamakon zai bayyana a ƙasa</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>babu lamba</translation>
    </message>
    <message>
        <source>LGA %1 — %2</source>
        <translation>Ƙaramar hukuma %1 — %2</translation>
    </message>
    <message>
        <source>Ward %1, %2 — %3</source>
        <translation>Gunduma %1, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 — %2, %3 — %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>da ƙarin %1</translation>
    </message>
    <message>
        <source>No polling unit, ward or LGA matches “%1”.</source>
        <translation>Babu rumfar zaɓe ko gunduma ko ƙaramar hukuma da ta dace da “%1”.</translation>
    </message>
    <message>
        <source>Polling-unit codes of Lagos State begin with 24.</source>
        <translation>Lambobin rumfunan zaɓe na Jihar Legas suna farawa da 24.</translation>
    </message>
    <message>
        <source>No LGA has the code %1.</source>
        <translation>Babu ƙaramar hukuma mai lamba %1.</translation>
    </message>
    <message>
        <source>The LGA %1 (%2) exists, but has no ward %3.</source>
        <translation>Ƙaramar hukuma %1 (%2) tana nan, amma ba ta da gunduma %3.</translation>
    </message>
    <message>
        <source>The ward %1 (%2, %3) exists, but has no unit %4.</source>
        <translation>Gunduma %1 (%2, %3) tana nan, amma ba ta da rumfa %4.</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>Sakamako ɗaya</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>Sakamako %1</translation>
    </message>
    <message>
        <source>No exact match: 1 near match</source>
        <translation>Babu wanda ya dace sosai: akwai ɗaya da ya yi kusa</translation>
    </message>
    <message>
        <source>No exact match: %1 near matches</source>
        <translation>Babu wanda ya dace sosai: akwai %1 da suka yi kusa</translation>
    </message>
    <message>
        <source>%1 matches; near matches follow the exact ones</source>
        <translation>Sakamako %1; waɗanda suka yi kusa suna bin waɗanda suka dace sosai</translation>
    </message>
    <message>
        <source>Getting the list of polling units ready…</source>
        <translation>Ana shirya jerin rumfunan zaɓe…</translation>
    </message>
    <message>
        <source>Clear the find field</source>
        <translation>Share abin da kuka rubuta a akwatin nema</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Wuraren da aka samo</translation>
    </message>
</context>
<context>
    <name>FindSuggestion</name>
    <message>
        <source>the ward %1 (%2)</source>
        <translation>gunduma %1 (%2)</translation>
    </message>
    <message>
        <source>the polling unit %1 (%2, %3)</source>
        <translation>rumfar zaɓe %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Looking for %1? &lt;a href="open"&gt;Open it in the registry&lt;/a&gt;</source>
        <translation>Kuna neman %1 ne? &lt;a href="open"&gt;Buɗe ta a cikin kundin&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Looking for %1? Open it in the registry</source>
        <translation>Kuna neman %1 ne? Buɗe ta a cikin kundin</translation>
    </message>
</context>
<context>
    <name>KeyboardPaths</name>
    <message>
        <source>Keys: %1</source>
        <translation>Maɓallai: %1</translation>
    </message>
    <message>
        <source>Notes password, export and import, language (%1)</source>
        <translation>Kalmar sirrin bayanan kula, fitar da su da shigo da su, harshe (%1)</translation>
    </message>
    <message>
        <source>📸 Capture Result Sheet</source>
        <translation>📸 Ɗauki Hoton Takardar Sakamako</translation>
    </message>
</context>
<context>
    <name>OfficeTables</name>
    <message>
        <source>1. STATE EXECUTIVE</source>
        <translation>1. GWAMNATIN JIHA</translation>
    </message>
    <message>
        <source>1. STATE EXECUTIVE (GOVERNOR &amp; DEPUTY)</source>
        <translation>1. GWAMNATIN JIHA (GWAMNA DA MATAIMAKINSA)</translation>
    </message>
    <message>
        <source>2. THE SENATE</source>
        <translation>2. MAJALISAR DATTAWA</translation>
    </message>
    <message>
        <source>2. THE SENATE (NATIONAL ASSEMBLY - 3 SEATS)</source>
        <translation>2. MAJALISAR DATTAWA (MAJALISAR TARAYYA - KUJERU 3)</translation>
    </message>
    <message>
        <source>3. HOUSE OF REPS</source>
        <translation>3. MAJALISAR WAKILAI</translation>
    </message>
    <message>
        <source>3. HOUSE OF REPRESENTATIVES (24 FEDERAL CONSTITUENCIES)</source>
        <translation>3. MAJALISAR WAKILAI (MAZAƁUN TARAYYA 24)</translation>
    </message>
    <message>
        <source>4. STATE ASSEMBLY</source>
        <translation>4. MAJALISAR DOKOKIN JIHA</translation>
    </message>
    <message>
        <source>4. LAGOS STATE HOUSE OF ASSEMBLY (40 SEATS)</source>
        <translation>4. MAJALISAR DOKOKIN JIHAR LEGAS (KUJERU 40)</translation>
    </message>
    <message>
        <source>5. LGA CHAIRMEN</source>
        <translation>5. SHUGABANNIN ƘANANAN HUKUMOMI</translation>
    </message>
    <message>
        <source>5. LOCAL GOVERNMENT COUNCIL CHAIRMEN (20 LGAs)</source>
        <translation>5. SHUGABANNIN MAJALISUN ƘANANAN HUKUMOMI (ƘANANAN HUKUMOMI 20)</translation>
    </message>
    <message>
        <source>6. LCDA CHAIRMEN</source>
        <translation>6. SHUGABANNIN LCDA</translation>
    </message>
    <message>
        <source>6. LCDA CHAIRMEN (37 LOCAL COUNCIL DEVELOPMENT AREAS)</source>
        <translation>6. SHUGABANNIN LCDA (YANKUNAN RAYA ƘANANAN HUKUMOMI 37)</translation>
    </message>
    <message>
        <source>To be confirmed</source>
        <translation>Ba a tabbatar ba tukuna</translation>
    </message>
    <message>
        <source>Entire Lagos State</source>
        <translation>Dukkan Jihar Legas</translation>
    </message>
    <message>
        <source>Wards:</source>
        <translation>Gundumomi:</translation>
    </message>
    <message>
        <source>Parent:</source>
        <translation>Ƙaramar hukumar asali:</translation>
    </message>
    <message>
        <source>LGAs:</source>
        <translation>Ƙananan hukumomi:</translation>
    </message>
    <message>
        <source>Governor of Lagos State</source>
        <translation>Gwamnan Jihar Legas</translation>
    </message>
    <message>
        <source>Deputy Governor</source>
        <translation>Mataimakin Gwamna</translation>
    </message>
    <message>
        <source>Lagos West Senatorial District</source>
        <translation>Shiyyar Sanata ta Yammacin Legas</translation>
    </message>
    <message>
        <source>Lagos Central Senatorial District</source>
        <translation>Shiyyar Sanata ta Tsakiyar Legas</translation>
    </message>
    <message>
        <source>Lagos East Senatorial District</source>
        <translation>Shiyyar Sanata ta Gabashin Legas</translation>
    </message>
    <message>
        <source>%1 LGA</source>
        <translation>Ƙaramar hukumar %1</translation>
    </message>
    <message>
        <source>%1 LCDA</source>
        <translation>LCDA ta %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Kakakin Majalisa</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 babu shi</translation>
    </message>
    <message>
        <source>%1, or a library it needs, cannot be opened</source>
        <translation>ba a iya buɗe %1, ko wani sashen shiri da yake buƙata ba</translation>
    </message>
    <message>
        <source>%1 is not the print module of this version of Vantrel</source>
        <translation>%1 ba sashen bugawa na wannan sigar Vantrel ba ne</translation>
    </message>
</context>
<context>
    <name>RegistryTreeModel</name>
    <message>
        <source>LGA, %1 wards, %2 polling units in the database, official INEC count %3</source>
        <translation>Ƙaramar hukuma, gundumomi %1, rumfunan zaɓe %2 a rumbun bayanai, adadin INEC na hukuma %3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source>Ward, %1 polling units in the database</source>
        <translation>Gunduma, rumfunan zaɓe %1 a rumbun bayanai</translation>
    </message>
    <message>
        <source>Polling unit</source>
        <translation>Rumfar zaɓe</translation>
    </message>
    <message>
        <source>%1, polling unit %2</source>
        <translation>%1, rumfar zaɓe %2</translation>
    </message>
    <message>
        <source>%1, polling unit with no code in the database</source>
        <translation>%1, rumfar zaɓe da ba ta da lamba a rumbun bayanai</translation>
    </message>
    <message>
        <source>Lagos Hierarchy (LGA &gt; Ward &gt; PU)</source>
        <translation>Tsarin Legas (Ƙaramar hukuma &gt; Gunduma &gt; Rumfa)</translation>
    </message>
</context>
<context>
    <name>RepresentativesPanel</name>
    <message>
        <source>Representatives</source>
        <translation>Wakilai</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Buga...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Ajiye a matsayin PDF...</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Kwafa a matsayin rubutu</translation>
    </message>
    <message>
        <source>Copy short</source>
        <translation>Kwafa a taƙaice</translation>
    </message>
    <message>
        <source>Code, unit, ward and LGA in at most 160 characters, for a text message</source>
        <translation>Lamba, rumfa, gunduma da ƙaramar hukuma cikin haruffa 160 a mafi yawa, don saƙon kar ta kwana (SMS)</translation>
    </message>
    <message>
        <source>Code, unit, ward, LGA and the next election day in at most 160 characters, for a text message</source>
        <translation>Lamba, rumfa, gunduma, ƙaramar hukuma da ranar zaɓe mai zuwa cikin haruffa 160 a mafi yawa, don saƙon kar ta kwana (SMS)</translation>
    </message>
    <message>
        <source>Show this seat in the offices tab</source>
        <translation>Nuna wannan kujera a shafin muƙamai</translation>
    </message>
    <message>
        <source>no code in the database</source>
        <translation>babu lamba a rumbun bayanai</translation>
    </message>
    <message>
        <source>Choose a polling unit, ward or LGA to see who represents it.</source>
        <translation>Ku zaɓi rumfar zaɓe ko gunduma ko ƙaramar hukuma don ganin waɗanda ke wakiltar ta.</translation>
    </message>
    <message>
        <source>The constituency data has no row for this place.</source>
        <translation>Bayanan mazaɓu ba su da layi na wannan wuri.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fayilolin PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A4 (*.pdf)</source>
        <translation>PDF, takarda A4 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A5 (*.pdf)</source>
        <translation>PDF, takarda A5 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A6 (*.pdf)</source>
        <translation>PDF, takarda A6 (*.pdf)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Ajiye a matsayin PDF</translation>
    </message>
    <message>
        <source>Polling unit %1</source>
        <translation>Rumfar zaɓe %1</translation>
    </message>
    <message>
        <source>Add to calendar...</source>
        <translation>Saka a kalanda...</translation>
    </message>
    <message>
        <source>The election days of this unit as a calendar file (.ics)</source>
        <translation>Ranakun zaɓe na wannan rumfa a matsayin fayil ɗin kalanda (.ics)</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Saka a kalanda</translation>
    </message>
    <message>
        <source>The ballot of polling unit %1 is not known.</source>
        <translation>Ba a san takardar zaɓen rumfar zaɓe %1 ba.</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fayilolin kalanda (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Ba za a iya rubuta %1 ba: %2</translation>
    </message>
    <message>
        <source>Short card of %1 copied</source>
        <translation>An kwafa gajeren katin %1</translation>
    </message>
    <message>
        <source>Card of %1 copied as text</source>
        <translation>An kwafa katin %1 a matsayin rubutu</translation>
    </message>
    <message>
        <source>Card saved to %1</source>
        <translation>An ajiye katin a %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Buga</translation>
    </message>
    <message>
        <source>The card could not be sent to the printer %1.</source>
        <translation>Ba a iya aika katin zuwa firinta %1 ba.</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1). Save as PDF still saves the card.</source>
        <translation>Babu damar bugawa: ba a iya loda sashen bugawa ba (%1). “Ajiye a matsayin PDF” yana iya ajiye katin har yanzu.</translation>
    </message>
    <message>
        <source>The card could not be printed to %1.</source>
        <translation>Ba a iya buga katin zuwa %1 ba.</translation>
    </message>
    <message>
        <source>Card sent to the printer %1</source>
        <translation>An aika katin zuwa firinta %1</translation>
    </message>
    <message>
        <source>Card printed to %1</source>
        <translation>An buga katin zuwa %1</translation>
    </message>
    <message>
        <source>Elections at polling unit %1</source>
        <translation>Zaɓuka a rumfar zaɓe %1</translation>
    </message>
    <message>
        <source>Election days saved to %1</source>
        <translation>An ajiye ranakun zaɓe a %1</translation>
    </message>
    <message>
        <source>Ballot and representatives</source>
        <translation>Takardar zaɓe da wakilai</translation>
    </message>
    <message>
        <source>%1 general elections</source>
        <translation>Babban zaɓen %1</translation>
    </message>
    <message>
        <source>Type the code on your voter card or your polling unit's name: Ctrl+F</source>
        <translation>Ku rubuta lambar da ke kan katin zaɓenku ko sunan rumfar zaɓenku: Ctrl+F</translation>
    </message>
    <message>
        <source>Your polling unit: ballot and representatives</source>
        <translation>Rumfar zaɓenku: takardar zaɓe da wakilai</translation>
    </message>
    <message>
        <source>This ward: ballot and representatives</source>
        <translation>Wannan gunduma: takardar zaɓe da wakilai</translation>
    </message>
    <message>
        <source>This LGA: ballot and representatives</source>
        <translation>Wannan ƙaramar hukuma: takardar zaɓe da wakilai</translation>
    </message>
    <message>
        <source>The elections and your representatives</source>
        <translation>Zaɓuka da wakilanku</translation>
    </message>
</context>
<context>
    <name>SmartText</name>
    <message>
        <source>%1: press Enter to show it in the registry; arrow keys move to the other places</source>
        <translation>%1: danna Enter don nuna ta a cikin kundin; maɓallan kibiya suna kai ku sauran wurare</translation>
    </message>
    <message>
        <source>%1: %2 Wards
(Click to view in Registry)</source>
        <translation>%1: Gundumomi %2
(Danna don gani a cikin Kundi)</translation>
    </message>
    <message>
        <source>Ward: %1
(Click to view PUs in Registry)</source>
        <translation>Gunduma: %1
(Danna don ganin rumfunanta a cikin Kundi)</translation>
    </message>
</context>
<context>
    <name>UnitCard</name>
    <message>
        <source>Constituency data is missing or damaged: %1</source>
        <translation>Bayanan mazaɓu ba sa nan ko sun lalace: %1</translation>
    </message>
    <message>
        <source>The constituency data has no row for ward %1.</source>
        <translation>Bayanan mazaɓu ba su da layi na gunduma %1.</translation>
    </message>
    <message>
        <source>Occupiers as known in July 2025 (2023 general elections, later court and by-election results, the July 2025 council elections).</source>
        <translation>Masu riƙe da muƙamai kamar yadda aka san su a watan Yulin 2025 (babban zaɓen 2023, hukunce-hukuncen kotu da sakamakon zaɓukan cike gurbi na bayansa, da zaɓukan ƙananan hukumomi na Yulin 2025).</translation>
    </message>
    <message>
        <source>State executive</source>
        <translation>Gwamnatin jiha</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Majalisar Dattawa</translation>
    </message>
    <message>
        <source>House of Representatives</source>
        <translation>Majalisar Wakilai</translation>
    </message>
    <message>
        <source>House of Assembly</source>
        <translation>Majalisar Dokokin Jiha</translation>
    </message>
    <message>
        <source>LGA chairman</source>
        <translation>Shugaban ƙaramar hukuma</translation>
    </message>
    <message>
        <source>LCDA chairmen</source>
        <translation>Shugabannin LCDA</translation>
    </message>
    <message>
        <source> (inferred)</source>
        <translation> (bisa ƙiyasi)</translation>
    </message>
    <message>
        <source> (not known for this ward)</source>
        <translation> (ba a sani ba a wannan gunduma)</translation>
    </message>
    <message>
        <source> (by LGA)</source>
        <translation> (bisa ƙaramar hukuma)</translation>
    </message>
    <message>
        <source>Polling unit %1</source>
        <translation>Rumfar zaɓe %1</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Rumfa: %1</translation>
    </message>
    <message>
        <source>Ward: %1 (%2)</source>
        <translation>Gunduma: %1 (%2)</translation>
    </message>
    <message>
        <source>LGA: %1</source>
        <translation>Ƙaramar hukuma: %1</translation>
    </message>
    <message>
        <source>Representatives:</source>
        <translation>Wakilai:</translation>
    </message>
    <message>
        <source>Made on %1.</source>
        <translation>An yi shi a ranar %1.</translation>
    </message>
    <message>
        <source>Next election day: %1</source>
        <translation>Ranar zaɓe mai zuwa: %1</translation>
    </message>
    <message>
        <source> (from the offices table)</source>
        <translation> (daga teburin muƙamai)</translation>
    </message>
    <message>
        <source>the offices table lists %1 under %2</source>
        <translation>teburin muƙamai ya sa %1 ƙarƙashin %2</translation>
    </message>
    <message>
        <source>(inferred): the commission's 2023 polling-unit records place the ward there, but the offices table's ward lists do not confirm it.</source>
        <translation>(bisa ƙiyasi): bayanan rumfunan zaɓe na hukumar zaɓe na 2023 sun sa gundumar a can, amma jerin gundumomin teburin muƙamai bai tabbatar da haka ba.</translation>
    </message>
    <message>
        <source>(not known for this ward): neither source decides which seat it is.</source>
        <translation>(ba a sani ba a wannan gunduma): babu ɗaya daga cikin tushen biyu da ya tabbatar da wace kujera ce.</translation>
    </message>
    <message>
        <source>Where the offices table lists the ward under another seat, the two sources disagree; the seat shown follows the commission's records.</source>
        <translation>Inda teburin muƙamai ya sa gundumar ƙarƙashin wata kujera, tushen biyu ba su jitu ba; kujerar da aka nuna tana bin bayanan hukumar zaɓe.</translation>
    </message>
    <message>
        <source>(from the offices table): the offices table lists the ward under this LCDA.</source>
        <translation>(daga teburin muƙamai): teburin muƙamai ya sa gundumar ƙarƙashin wannan LCDA.</translation>
    </message>
    <message>
        <source>(by LGA): every LCDA of the LGA; which of them holds the ward is not known.</source>
        <translation>(bisa ƙaramar hukuma): kowace LCDA ta ƙaramar hukumar; ba a san wadda gundumar take ƙarƙashinta ba.</translation>
    </message>
    <message>
        <source>Seats: the ward table, from the commission's 2023 polling-unit records. Occupiers: the offices tables, as known in July 2025.</source>
        <translation>Kujeru: teburin gundumomi, daga bayanan rumfunan zaɓe na hukumar zaɓe na 2023. Masu riƙe da muƙamai: teburan muƙamai, kamar yadda aka san su a watan Yulin 2025.</translation>
    </message>
    <message>
        <source>Seats: the ward table, from the commission's 2023 polling-unit records.</source>
        <translation>Kujeru: teburin gundumomi, daga bayanan rumfunan zaɓe na hukumar zaɓe na 2023.</translation>
    </message>
    <message>
        <source> (uncertain)</source>
        <translation> (ba tabbas)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ko %2</translation>
    </message>
    <message>
        <source>Neither the commission's records nor the offices table decides which seat covers %1.</source>
        <translation>Bayanan hukumar zaɓe da teburin muƙamai, babu ɗayansu da ya tabbatar da kujerar da %1 take ƙarƙashinta.</translation>
    </message>
    <message>
        <source>The commission's records place %1 in %2; the offices table lists it under %3.</source>
        <translation>Bayanan hukumar zaɓe sun sa %1 a %2; teburin muƙamai ya sa ta ƙarƙashin %3.</translation>
    </message>
    <message>
        <source>The commission's records place %1 in %2; the offices table does not confirm it.</source>
        <translation>Bayanan hukumar zaɓe sun sa %1 a %2; teburin muƙamai bai tabbatar da haka ba.</translation>
    </message>
</context>
<context>
    <name>UnitCardPage</name>
    <message>
        <source>Polling unit %1</source>
        <translation>Rumfar zaɓe %1</translation>
    </message>
    <message>
        <source>Ward: %1 (%2)</source>
        <translation>Gunduma: %1 (%2)</translation>
    </message>
    <message>
        <source>LGA: %1</source>
        <translation>Ƙaramar hukuma: %1</translation>
    </message>
    <message>
        <source>Representatives</source>
        <translation>Wakilai</translation>
    </message>
    <message>
        <source>Made on %1.</source>
        <translation>An yi shi a ranar %1.</translation>
    </message>
    <message>
        <source>Polling unit %1, page %2 of %3</source>
        <translation>Rumfar zaɓe %1, shafi na %2 cikin %3</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Ba za a iya rubuta %1 ba</translation>
    </message>
    <message>
        <source>%1 cannot be written: it is a folder</source>
        <translation>Ba za a iya rubuta %1 ba: babban fayil ne</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Ba za a iya rubuta %1 ba: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: the card could not be drawn</source>
        <translation>Ba za a iya rubuta %1 ba: ba a iya zana katin ba</translation>
    </message>
</context>
<context>
    <name>UnitStrip</name>
    <message>
        <source>Selected row</source>
        <translation>Layin da aka zaɓa</translation>
    </message>
    <message>
        <source> · LGA %1</source>
        <translation> · Ƙaramar hukuma %1</translation>
    </message>
    <message>
        <source> · Official INEC count: %1 PUs · Database count: %2 PUs · %3 wards</source>
        <translation> · Adadin INEC na hukuma: rumfuna %1 · Adadi a rumbun bayanai: rumfuna %2 · gundumomi %3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source> · Ward %1</source>
        <translation> · Gunduma %1</translation>
    </message>
    <message>
        <source> · Database count: %1 polling units</source>
        <translation> · Adadi a rumbun bayanai: rumfunan zaɓe %1</translation>
    </message>
    <message>
        <source>no code in the database</source>
        <translation>babu lamba a rumbun bayanai</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Lamba %1</translation>
    </message>
</context>
<context>
    <name>UpdatePreview</name>
    <message>
        <source>Data update</source>
        <translation>Sabuntawar bayanai</translation>
    </message>
    <message>
        <source>This data update would change:</source>
        <translation>Wannan sabuntawar bayanai za ta sauya:</translation>
    </message>
    <message>
        <source>Use this update</source>
        <translation>Yi amfani da wannan sabuntawa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
</context>
<context>
    <name>UpdateSummary</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... da ƙarin %n</numerusform>
            <numerusform>... da ƙarin %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Election days:</source>
        <translation>Ranakun zaɓe:</translation>
    </message>
    <message>
        <source>%1: %2 (a new election day)</source>
        <translation>%1: %2 (sabuwar ranar zaɓe)</translation>
    </message>
    <message>
        <source>%1: %2 becomes %3</source>
        <translation>%1: %3 maimakon %2</translation>
    </message>
    <message>
        <source>%1: %2, unchanged</source>
        <translation>%1: %2, babu sauyi</translation>
    </message>
    <message>
        <source>The seats on its ballot become: %1</source>
        <translation>Kujerun takardar zaɓensa sun koma: %1</translation>
    </message>
    <message>
        <source>%1 on %2: no longer in the calendar</source>
        <translation>%1 na ranar %2: ya fita daga kalanda</translation>
    </message>
    <message>
        <source>Office holders:</source>
        <translation>Masu riƙe da muƙamai:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>babu sauyi</translation>
    </message>
    <message>
        <source>%1 %2: a new ward</source>
        <translation>%1 %2: sabuwar gunduma</translation>
    </message>
    <message>
        <source>%1 %2: %3 %4 becomes %5</source>
        <translation>%1 %2: %3 %5 maimakon %4</translation>
    </message>
    <message>
        <source>Wards and their seats:</source>
        <translation>Gundumomi da kujerunsu:</translation>
    </message>
    <message>
        <source>Polling units:</source>
        <translation>Rumfunan zaɓe:</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>an ƙara rumfa %n</numerusform>
            <numerusform>an ƙara rumfuna %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>an cire rumfa %n</numerusform>
            <numerusform>an cire rumfuna %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The polling units change at the next start of Vantrel.</source>
        <translation>Rumfunan zaɓe za su sauya idan Vantrel ya sake farawa.</translation>
    </message>
    <message>
        <source>This update (number %1, as of %2) is not newer than the data in use (number %3), so it was not used: an older update cannot replace newer facts.</source>
        <translation>Wannan sabuntawa (lamba %1, kamar yadda take a %2) ba ta fi bayanan da ake amfani da su sabo ba (lamba %3), don haka ba a yi amfani da ita ba: tsohuwar sabuntawa ba za ta maye gurbin sababbin bayanai ba.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Daga: %1</translation>
    </message>
    <message>
        <source>As of: %1</source>
        <translation>Kamar yadda yake a: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Bayani: %1</translation>
    </message>
    <message>
        <source>Update number %1, signed with key %2</source>
        <translation>Sabuntawa lamba %1, an sa mata hannu da maɓalli %2</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read the update.</source>
        <translation>Ba a iya ƙirƙirar babban fayil na wucin gadi don karanta sabuntawar ba.</translation>
    </message>
    <message>
        <source>Candidates:</source>
        <translation>ʼYan takara:</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>1 seat</source>
        <translation>kujera ɗaya</translation>
    </message>
    <message>
        <source>%1 seats</source>
        <translation>kujeru %1</translation>
    </message>
</context>
<context>
    <name>VantrelApp</name>
    <message>
        <source>Help</source>
        <translation>Taimako</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Game da Vantrel</translation>
    </message>
    <message>
        <source>Credits &amp; Copyright</source>
        <translation>Godiya da Haƙƙin Mallaka</translation>
    </message>
    <message>
        <source>A comprehensive digital-age registry and companion for voters in Lagos State and all state residents.</source>
        <translation>Cikakken kundi kuma abokin taimako na zamani ga masu zaɓe a Jihar Legas da dukkan mazauna jihar.</translation>
    </message>
    <message>
        <source>Copyright &amp; Credits</source>
        <translation>Haƙƙin Mallaka da Godiya</translation>
    </message>
    <message>
        <source>⚙️ Settings</source>
        <translation>⚙️ Saituna</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Saituna</translation>
    </message>
    <message>
        <source> Polling Unit Registry </source>
        <translation> Kundin Rumfunan Zaɓe </translation>
    </message>
    <message>
        <source> Elective Offices &amp; Constituencies </source>
        <translation> Muƙaman Zaɓe da Mazaɓu </translation>
    </message>
    <message>
        <source> Smart Search Engine </source>
        <translation> Bincike Mai Wayo </translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Shafuka</translation>
    </message>
    <message>
        <source>Text Documents (*.txt);;All Files (*.*)</source>
        <translation>Takardun rubutu (*.txt);;Dukkan fayiloli (*.*)</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Wannan babban fayil ne, ba fayil ba.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a device, a pipe or a socket).</source>
        <translation>Wannan ba fayil na yau da kullum ba ne (naʼura ce, ko bututu, ko soket).</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB.</source>
        <translation>Fayil ɗin ya fi 64 MB girma.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Fayil ɗin ba rubutun UTF-8 ba ne.</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Ana Buƙatar Kalmar Sirri</translation>
    </message>
    <message>
        <source>Enter global notes password:</source>
        <translation>Shigar da kalmar sirrin bayanan kula:</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>An Hana Shiga</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Kalmar sirri ba daidai ba ce.</translation>
    </message>
    <message>
        <source>📝 Add/Edit Note</source>
        <translation>📝 Ƙara/Gyara Bayanin Kula</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Gyaran Bayanin Kula</translation>
    </message>
    <message>
        <source>💾 Save Note</source>
        <translation>💾 Ajiye Bayanin Kula</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>An ajiye</translation>
    </message>
    <message>
        <source>Note saved successfully.</source>
        <translation>An ajiye bayanin kula.</translation>
    </message>
    <message>
        <source>Save changes to this note?</source>
        <translation>A ajiye sauye-sauyen da aka yi wa wannan bayanin kula?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Watsar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Fitarwa</translation>
    </message>
    <message>
        <source>You have no notes to export.</source>
        <translation>Ba ku da bayanan kula da za a fitar.</translation>
    </message>
    <message>
        <source>Exported Notes Collection</source>
        <translation>Tarin Bayanan Kula da Aka Fitar</translation>
    </message>
    <message>
        <source>Highlight and copy text below, or save to file.</source>
        <translation>Ku zaɓi rubutun da ke ƙasa ku kwafa shi, ko ku ajiye shi a fayil.</translation>
    </message>
    <message>
        <source>💾 Save to .txt File</source>
        <translation>💾 Ajiye a Fayil na .txt</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Kuskuren Fitarwa</translation>
    </message>
    <message>
        <source>The notes could not be saved to the file:
</source>
        <translation>Ba a iya ajiye bayanan kula a fayil ɗin ba:
</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>An Yi Nasara</translation>
    </message>
    <message>
        <source>Notes successfully exported to file.</source>
        <translation>An fitar da bayanan kula zuwa fayil.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Kuskuren Shigowa</translation>
    </message>
    <message>
        <source>An error occurred while importing notes:
</source>
        <translation>An sami kuskure yayin shigo da bayanan kula:
</translation>
    </message>
    <message>
        <source>No notes were found in this file.</source>
        <translation>Ba a sami bayanan kula a cikin wannan fayil ba.</translation>
    </message>
    <message>
        <source>Import Success</source>
        <translation>An Yi Nasarar Shigowa</translation>
    </message>
    <message>
        <source>Your notes have been successfully imported and mapped back to the Registry.</source>
        <translation>An shigo da bayanan kulanku, kuma an mayar da kowanne wurinsa a cikin Kundi.</translation>
    </message>
    <message>
        <source>1 note is not exported and will be lost when Vantrel closes.</source>
        <translation>Ba a fitar da bayanin kula ɗaya ba, kuma zai ɓace idan Vantrel ya rufe.</translation>
    </message>
    <message>
        <source>%1 notes are not exported and will be lost when Vantrel closes.</source>
        <translation>Ba a fitar da bayanan kula %1 ba, kuma za su ɓace idan Vantrel ya rufe.</translation>
    </message>
    <message>
        <source>Notes Not Exported</source>
        <translation>Ba a Fitar da Bayanan Kula Ba</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Fitarwa...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Fita Duk da Haka</translation>
    </message>
    <message>
        <source>App Settings &amp; Security</source>
        <translation>Saituna da Tsaro</translation>
    </message>
    <message>
        <source>🔑 Set/Change Global Notes Password</source>
        <translation>🔑 Saka/Sauya Kalmar Sirrin Bayanan Kula</translation>
    </message>
    <message>
        <source>Set or change the notes password</source>
        <translation>Saka ko sauya kalmar sirrin bayanan kula</translation>
    </message>
    <message>
        <source>📄 Export All Notes</source>
        <translation>📄 Fitar da Dukkan Bayanan Kula</translation>
    </message>
    <message>
        <source>Export all notes</source>
        <translation>Fitar da dukkan bayanan kula</translation>
    </message>
    <message>
        <source>📥 Import Notes from File</source>
        <translation>📥 Shigo da Bayanan Kula daga Fayil</translation>
    </message>
    <message>
        <source>Import notes from a file</source>
        <translation>Shigo da bayanan kula daga fayil</translation>
    </message>
    <message>
        <source>🔓 Disable Forgotten Password (Recovery)</source>
        <translation>🔓 Cire Kalmar Sirrin da Aka Manta (Maidowa)</translation>
    </message>
    <message>
        <source>Remove a forgotten password (recovery)</source>
        <translation>Cire kalmar sirrin da aka manta (maidowa)</translation>
    </message>
    <message>
        <source>Notes Security Hub</source>
        <translation>Tsaron Bayanan Kula</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Harshe:</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Harshen shirin</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Tsaro</translation>
    </message>
    <message>
        <source>No recovery key is configured for this installation, so a notes password cannot be set.</source>
        <translation>Babu maɓallin maidowa a saitunan Vantrel ɗin da aka saka a wannan naʼura, don haka ba za a iya saka kalmar sirrin bayanan kula ba.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Saka Kalmar Sirri</translation>
    </message>
    <message>
        <source>Enter new global password:

RULES:
- Maximum 6 characters
- Only numbers and letters (no symbols or spaces)</source>
        <translation>Shigar da sabuwar kalmar sirri:

ƘAʼIDOJI:
- Haruffa 6 a mafi yawa
- Lambobi da haruffa kaɗai (babu alamomi ko sarari)</translation>
    </message>
    <message>
        <source>Global password removed.</source>
        <translation>An cire kalmar sirri.</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Kalmar Sirri Ba Ta Dace Ba</translation>
    </message>
    <message>
        <source>Password MUST be 1 to 6 characters long and contain ONLY letters and numbers.</source>
        <translation>DOLE kalmar sirri ta kasance haruffa 1 zuwa 6, kuma ta ƙunshi haruffa da lambobi KAƊAI.</translation>
    </message>
    <message>
        <source>Password successfully updated and securely locked to this device's hardware signature.</source>
        <translation>An sabunta kalmar sirri, kuma an ɗaure ta da wannan naʼura cikin tsaro.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Maidowa</translation>
    </message>
    <message>
        <source>There is no password currently active on this device.</source>
        <translation>Babu kalmar sirri da ke aiki a wannan naʼura yanzu.</translation>
    </message>
    <message>
        <source>Password Recovery Center</source>
        <translation>Cibiyar Maido da Kalmar Sirri</translation>
    </message>
    <message>
        <source>1. Copy and send this Encrypted Sequence to the Publishers:</source>
        <translation>1. Ku kwafa wannan jerin lambobin sirri, ku aika wa masu wallafawa:</translation>
    </message>
    <message>
        <source>2. Enter the Decrypted Global Unlock Code received from Publishers:</source>
        <translation>2. Shigar da lambar buɗewa da masu wallafawa suka aiko muku:</translation>
    </message>
    <message>
        <source>Execute Universal Password Remover</source>
        <translation>Cire Kalmar Sirri</translation>
    </message>
    <message>
        <source>Invalid Global Unlock Code.</source>
        <translation>Lambar buɗewa ba daidai ba ce.</translation>
    </message>
    <message>
        <source>Global Unlock Success</source>
        <translation>An Yi Nasarar Buɗewa</translation>
    </message>
    <message>
        <source>Security Override Accepted. The Notes Password has been universally disabled.</source>
        <translation>An karɓi lambar. An cire kalmar sirrin bayanan kula gaba ɗaya.</translation>
    </message>
    <message>
        <source>Shows the offices of this category</source>
        <translation>Yana nuna muƙaman wannan rukuni</translation>
    </message>
    <message>
        <source>Please select an Elective Office Category from the menu above.</source>
        <translation>Don Allah ku zaɓi rukunin muƙaman zaɓe daga jerin da ke sama.</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Muƙami</translation>
    </message>
    <message>
        <source>Occupier</source>
        <translation>Mai riƙe da muƙami</translation>
    </message>
    <message>
        <source>Constituency Delimitation</source>
        <translation>Iyakokin Mazaɓa</translation>
    </message>
    <message>
        <source>Constituency of %1</source>
        <translation>Mazaɓar %1</translation>
    </message>
    <message>
        <source>Lagos polling-unit registry</source>
        <translation>Kundin rumfunan zaɓe na Legas</translation>
    </message>
    <message>
        <source>LGAs, their wards and polling units. Right or Left opens or closes a row; Menu key, Shift+F10 or Ctrl+E adds a note to the selected row; Ctrl+Enter on a polling unit captures its result sheet.</source>
        <translation>Ƙananan hukumomi, gundumominsu da rumfunan zaɓe. Kibiyar Dama ko ta Hagu tana buɗe ko rufe layi; maɓallin Menu, Shift+F10 ko Ctrl+E yana ƙara bayanin kula ga layin da aka zaɓa; Ctrl+Enter a kan rumfar zaɓe yana ɗaukar hoton takardar sakamakonta.</translation>
    </message>
    <message>
        <source>Official INEC Count: %1 PUs
Database Count: %2 PUs
Contains %3 Wards
(Long-hold to add Note)</source>
        <translation>Adadin INEC na Hukuma: rumfuna %1
Adadi a Rumbun Bayanai: rumfuna %2
Tana da Gundumomi %3
(Ku danna ku riƙe don ƙara bayanin kula)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source>Database Count: %1 Polling Units
(Long-hold to add Note)</source>
        <translation>Adadi a Rumbun Bayanai: rumfunan zaɓe %1
(Ku danna ku riƙe don ƙara bayanin kula)</translation>
    </message>
    <message>
        <source>Double-click to capture Official Result Sheet
(Long-hold to add Note)</source>
        <translation>Ku danna sau biyu don ɗaukar hoton Takardar Sakamako ta Hukuma
(Ku danna ku riƙe don ƙara bayanin kula)</translation>
    </message>
    <message>
        <source>Camera Module</source>
        <translation>Kyamara</translation>
    </message>
    <message>
        <source>📸 Result Captured!</source>
        <translation>📸 An ɗauki hoton sakamako!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Lokaci: %1</translation>
    </message>
    <message>
        <source>Geo-Tag: %1</source>
        <translation>Wuri: %1</translation>
    </message>
    <message>
        <source>No registry row matches %1; the database has no ward of that name</source>
        <translation>Babu layi a cikin kundin da ya dace da %1; rumbun bayanai ba shi da gunduma mai wannan suna</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Clear the question and the results</source>
        <translation>Share tambayar da sakamakon</translation>
    </message>
    <message>
        <source>LAGOS SMART SEARCH ENGINE</source>
        <translation>BINCIKE MAI WAYO NA LEGAS</translation>
    </message>
    <message>
        <source>Run Analytical Query</source>
        <translation>Yi Nazari</translation>
    </message>
    <message>
        <source>Answers the question with the deep analytical report</source>
        <translation>Yana amsa tambayar da cikakken rahoton nazari</translation>
    </message>
    <message>
        <source>Search question</source>
        <translation>Tambayar bincike</translation>
    </message>
    <message>
        <source>Type a question, for example an LGA's name with the word list or total; Enter runs it, the arrow keys bring back earlier questions</source>
        <translation>Ku rubuta tambaya, misali sunan ƙaramar hukuma tare da kalmar “list” ko “total”; Enter yana gudanar da ita, maɓallan kibiya suna dawo da tambayoyin da suka gabata</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Sakamakon bincike</translation>
    </message>
    <message>
        <source>Note for %1</source>
        <translation>Bayanin kula na %1</translation>
    </message>
    <message>
        <source>Exported notes</source>
        <translation>Bayanan kula da aka fitar</translation>
    </message>
    <message>
        <source>Encrypted sequence</source>
        <translation>Jerin lambobin sirri</translation>
    </message>
    <message>
        <source>Unlock code</source>
        <translation>Lambar buɗewa</translation>
    </message>
    <message>
        <source>%1: the ward table places it under %2; %3</source>
        <translation>%1: teburin gundumomi ya sa ta ƙarƙashin %2; %3</translation>
    </message>
    <message>
        <source>The polling-unit database could not be read, so the registry has no wards or units: %1</source>
        <translation>Ba a iya karanta rumbun bayanan rumfunan zaɓe ba, don haka kundin ba shi da gundumomi ko rumfuna: %1</translation>
    </message>
    <message>
        <source>the polling-unit database could not be read, so no ward can be matched with its seats</source>
        <translation>ba a iya karanta rumbun bayanan rumfunan zaɓe ba, don haka ba za a iya haɗa kowace gunduma da kujerunta ba</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Faifan ajiya ya cika.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up (disk quota exceeded).</source>
        <translation>Rabonku na faifan ajiya ya ƙare (an wuce iyakar faifan ajiya).</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Ba a iya rubuta fayil ɗin gaba ɗaya ba.</translation>
    </message>
    <message>
        <source>The reports below are in English, as the official counts are.</source>
        <translation>Rahotannin da ke ƙasa da Turanci suke, kamar yadda adadin hukuma yake.</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>An tabbatar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Siga %1</translation>
    </message>
    <message>
        <source>Polling units: 2021 list; office holders as of July 2025</source>
        <translation>Rumfunan zaɓe: jerin 2021; masu riƙe da muƙamai kamar yadda suke a watan Yulin 2025</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Bayanai</translation>
    </message>
    <message>
        <source>Open data update...</source>
        <translation>Buɗe sabuntawar bayanai...</translation>
    </message>
    <message>
        <source>Data in use...</source>
        <translation>Bayanan da ake amfani da su...</translation>
    </message>
    <message>
        <source>Polling units: 2021 list; office holders as of %1</source>
        <translation>Rumfunan zaɓe: jerin 2021; masu riƙe da muƙamai kamar yadda suke a %1</translation>
    </message>
    <message>
        <source>Data update in use: %1, as of %2 (Data &gt; Data in use...)</source>
        <translation>Sabuntawar bayanai da ake amfani da ita: %1, kamar yadda take a %2 (Bayanai &gt; Bayanan da ake amfani da su...)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>da ƙarin %1</translation>
    </message>
    <message>
        <source>1 note cannot be written in this format, because the name of its row holds a line break or ends in white space; it is left out of the file:</source>
        <translation>Ba za a iya rubuta bayanin kula ɗaya a wannan tsari ba, saboda sunan layinsa yana da karya layi ko yana ƙarewa da sarari; an bar shi daga fayil ɗin:</translation>
    </message>
    <message>
        <source>%1 notes cannot be written in this format, because the names of their rows hold line breaks or end in white space; they are left out of the file:</source>
        <translation>Ba za a iya rubuta bayanan kula %1 a wannan tsari ba, saboda sunayen layukansu suna da karya layi ko suna ƙarewa da sarari; an bar su daga fayil ɗin:</translation>
    </message>
    <message>
        <source>Clear the question</source>
        <translation>Share tambayar</translation>
    </message>
    <message>
        <source>Clear the results</source>
        <translation>Share sakamakon</translation>
    </message>
    <message>
        <source>Office: %1. Occupier: %2. Constituency: %3</source>
        <translation>Muƙami: %1. Mai riƙe da muƙami: %2. Mazaɓa: %3</translation>
    </message>
    <message>
        <source>Adding notes: %p%</source>
        <translation>Ana ƙara bayanan kula: %p%</translation>
    </message>
    <message>
        <source>Adding notes to the view</source>
        <translation>Ana ƙara bayanan kula a wurin da ake nuna su</translation>
    </message>
</context>
</TS>
