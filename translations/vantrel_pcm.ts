<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pcm" sourcelanguage="en">
<context>
    <name>AnswerPointer</name>
    <message>
        <source>To see who represents you, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>To see who dey represent you, &lt;a href="find"&gt;find your polling unit for the register (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see who represents you, find your polling unit in the registry (Ctrl+F)</source>
        <translation>To see who dey represent you, find your polling unit for the register (Ctrl+F)</translation>
    </message>
    <message>
        <source>&lt;a href="open"&gt;Open polling unit %1 in the registry&lt;/a&gt;</source>
        <translation>&lt;a href="open"&gt;Open polling unit %1 for the register&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open polling unit %1 in the registry</source>
        <translation>Open polling unit %1 for the register</translation>
    </message>
    <message>
        <source>No polling unit has the code %1.</source>
        <translation>No polling unit get the code %1.</translation>
    </message>
    <message>
        <source>To see who stands for each seat on your ballot, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>To see who dey run for each seat for your ballot, &lt;a href="find"&gt;find your polling unit for the register (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see who stands for each seat on your ballot, find your polling unit in the registry (Ctrl+F)</source>
        <translation>To see who dey run for each seat for your ballot, find your polling unit for the register (Ctrl+F)</translation>
    </message>
    <message>
        <source>The dates of the elections are not known here: the election calendar could not be read.</source>
        <translation>We no know the election dates here: we no fit read the election calendar.</translation>
    </message>
    <message>
        <source>Election days:</source>
        <translation>Election days:</translation>
    </message>
    <message>
        <source>%1 (held): %2 — %3</source>
        <translation>%1 (e don happen): %2 — %3</translation>
    </message>
    <message>
        <source>%1 (%2): %3 — %4</source>
        <translation>%1 (%2): %3 — %4</translation>
    </message>
    <message>
        <source>To see your own ballot and where you vote, &lt;a href="find"&gt;find your polling unit in the registry (Ctrl+F)&lt;/a&gt;</source>
        <translation>To see your own ballot and where you go vote, &lt;a href="find"&gt;find your polling unit for the register (Ctrl+F)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To see your own ballot and where you vote, find your polling unit in the registry (Ctrl+F)</source>
        <translation>To see your own ballot and where you go vote, find your polling unit for the register (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>Ballot</name>
    <message>
        <source>held on %1</source>
        <translation>e don happen for %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>na today</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>na tomorrow</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>remain %1 days</translation>
    </message>
    <message>
        <source>Presidential and National Assembly elections</source>
        <translation>Presidential and National Assembly election</translation>
    </message>
    <message>
        <source>Governorship and State House of Assembly elections</source>
        <translation>Governorship and State House of Assembly election</translation>
    </message>
    <message>
        <source>President</source>
        <translation>President</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Governor</translation>
    </message>
    <message>
        <source>%1, with the Vice President (one joint ticket)</source>
        <translation>%1, with the Vice President (dem dey run together for one ticket)</translation>
    </message>
    <message>
        <source>%1, with the Deputy Governor (one joint ticket)</source>
        <translation>%1, with the Deputy Governor (dem dey run together for one ticket)</translation>
    </message>
    <message>
        <source>Ballot</source>
        <translation>Ballot</translation>
    </message>
    <message>
        <source>%1 ballot</source>
        <translation>%1 ballot</translation>
    </message>
    <message>
        <source>LGA and LCDA chairmen and councillors are on neither ballot: the state's own electoral commission (LASIEC) elects them on other dates.</source>
        <translation>LGA and LCDA chairmen and councillors no dey for any of the two ballots: na the state own electoral commission (LASIEC) dey run their election for another date.</translation>
    </message>
    <message>
        <source>Dates as announced by INEC on %1; check INEC's announcements for changes.</source>
        <translation>Na INEC announce these dates on %1; check INEC announcement in case dem change am.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held. The occupiers shown are as known in July 2025, before them.</source>
        <translation>The %1 general elections don happen. The people wey we show for the seats na as we know am for July 2025, before the election.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held.</source>
        <translation>The %1 general elections don happen.</translation>
    </message>
    <message>
        <source>The %1 general elections have been held. The occupiers shown are as known in %2, before them.</source>
        <translation>The %1 general elections don happen. The people wey we show for the seats na as we know am for %2, before the election.</translation>
    </message>
    <message>
        <source>Bring your Permanent Voter Card (PVC).</source>
        <translation>Carry your Permanent Voter Card (PVC).</translation>
    </message>
    <message>
        <source>You can vote only at the polling unit where you registered.</source>
        <translation>Na only for the polling unit wey you register you fit vote.</translation>
    </message>
    <message>
        <source>You can vote only at the polling unit where you registered; for voters registered here, that is %1.</source>
        <translation>Na only for the polling unit wey you register you fit vote; for people wey register for here, na %1.</translation>
    </message>
    <message>
        <source>Phones and cameras stay out of the voting cubicle.</source>
        <translation>Phone and camera no go enter the voting cubicle.</translation>
    </message>
    <message>
        <source>Voters in the queue when the poll closes may still vote.</source>
        <translation>If you dey the line when dem close the poll, you fit still vote.</translation>
    </message>
    <message>
        <source>INEC sets the opening hours in its guidelines for each election.</source>
        <translation>Na INEC dey set the voting hours for their guidelines for each election.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1, %2, %3 (polling unit %4)</source>
        <translation>%1, %2, %3 (polling unit %4)</translation>
    </message>
    <message>
        <source>%1: vote at %2</source>
        <translation>%1: go vote for %2</translation>
    </message>
    <message>
        <source>Tomorrow: %1. Vote at %2 (polling unit %3).</source>
        <translation>Tomorrow: %1. Go vote for %2 (polling unit %3).</translation>
    </message>
    <message>
        <source>Election dates are missing or damaged: %1</source>
        <translation>Election dates no dey or e don spoil: %1</translation>
    </message>
    <message>
        <source> (running mate: %1)</source>
        <translation> (im running mate: %1)</translation>
    </message>
    <message>
        <source>Candidates on %1:</source>
        <translation>Candidates wey run on %1:</translation>
    </message>
    <message>
        <source>Candidates:</source>
        <translation>Candidates:</translation>
    </message>
    <message>
        <source>Candidates: not in this data. The electoral commission publishes the final list; a data update can add it.</source>
        <translation>Candidates: dem no dey this data. Na INEC dey publish the final list; data update fit add am.</translation>
    </message>
    <message>
        <source>Candidates: this list names none for this seat.</source>
        <translation>Candidates: this list no name anybody for this seat.</translation>
    </message>
    <message>
        <source>no candidate listed</source>
        <translation>no candidate for the list</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 candidate</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>%1 candidates</translation>
    </message>
    <message>
        <source>Candidates as published: %1.</source>
        <translation>Candidates as dem publish am: %1.</translation>
    </message>
    <message>
        <source>Candidates, %1:</source>
        <translation>Candidates, %1:</translation>
    </message>
    <message>
        <source>Held on %1</source>
        <translation>E don happen for %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>The %1 elections were held on %2.</source>
        <translation>The %1 elections don happen for %2.</translation>
    </message>
    <message>
        <source>The occupiers shown are as known in %1, before them.</source>
        <translation>The people wey we show for the seats na as we know am for %1, before the election.</translation>
    </message>
</context>
<context>
    <name>BallotSection</name>
    <message>
        <source>Election dates are missing or damaged: %1</source>
        <translation>Election dates no dey or e don spoil: %1</translation>
    </message>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>The wards of this LGA vote for different seats: choose a ward or unit for your own ballot.</source>
        <translation>The wards for this LGA dey vote for different seats: choose ward or unit to see your own ballot.</translation>
    </message>
    <message>
        <source>Show all %1 candidates</source>
        <translation>Show all the %1 candidates</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: we no fit read am (%2)</translation>
    </message>
    <message>
        <source>%1: a folder, not a file</source>
        <translation>%1: na folder, no be file</translation>
    </message>
    <message>
        <source>%1: not a regular file (a pipe, socket or device)</source>
        <translation>%1: e no be normal file (na pipe, socket or device)</translation>
    </message>
    <message>
        <source>%1: cannot be read (no such file)</source>
        <translation>%1: we no fit read am (the file no dey)</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, far more than such a file holds</source>
        <translation>%1: e big pass %2 bytes, e pass wetin that kind file dey hold well well</translation>
    </message>
</context>
<context>
    <name>DataSet</name>
    <message>
        <source>When the office holders were known is not recorded.</source>
        <translation>We no get record of when we know the people wey dey the seats.</translation>
    </message>
    <message>
        <source>Office holders as known on %1, from the data update by %2.</source>
        <translation>The people wey dey the seats as we know am for %1, from the data update wey %2 publish.</translation>
    </message>
    <message>
        <source>Office holders as known in %1.</source>
        <translation>The people wey dey the seats as we know am for %1.</translation>
    </message>
    <message>
        <source>as of %1; the %2 election may have changed it</source>
        <translation>as e be for %1; the %2 election fit don change am</translation>
    </message>
    <message>
        <source>The holders below are as of %1; the %2 election may have changed them.</source>
        <translation>The people wey dey the seats for down here na as dem be for %1; the %2 election fit don change dem.</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read it.</source>
        <translation>We no fit make temporary folder to read am.</translation>
    </message>
    <message>
        <source>A newer update (number %1) is in use.</source>
        <translation>We dey use another update wey new pass (number %1).</translation>
    </message>
</context>
<context>
    <name>DataUpdate</name>
    <message>
        <source>The update file could not be opened (%1). Check that it is still there and that you may read it.</source>
        <translation>We no fit open the update file (%1). Check say e still dey there and say you get permission to read am.</translation>
    </message>
    <message>
        <source>This is not a file but a folder, pipe or device, so it was not used. Choose the update file itself.</source>
        <translation>This one no be file, na folder, pipe or device, so we no use am. Choose the update file itself.</translation>
    </message>
    <message>
        <source>This file is empty, so it is not a Vantrel data update. Download the update again.</source>
        <translation>This file empty, so e no be Vantrel data update. Download the update again.</translation>
    </message>
    <message>
        <source>This is not a Vantrel data update, so it was not used. Choose the .vantrel file you received from the publisher.</source>
        <translation>This one no be Vantrel data update, so we no use am. Choose the .vantrel file wey the publisher give you.</translation>
    </message>
    <message>
        <source>This update file is damaged or incomplete (%1), so it was not used. Download it again.</source>
        <translation>This update file don spoil or e no complete (%1), so we no use am. Download am again.</translation>
    </message>
    <message>
        <source>This update file holds %1, which no update holds, so it was not used. Ask for an update from the official publisher.</source>
        <translation>This update file get %1 inside, wey no update suppose get, so we no use am. Ask the official publisher for update.</translation>
    </message>
    <message>
        <source>This update file holds %1 twice, so it was not used. Ask for an update from the official publisher.</source>
        <translation>This update file get %1 two times, so we no use am. Ask the official publisher for update.</translation>
    </message>
    <message>
        <source>This update holds a file this version of Vantrel does not know (%1), so it was not used. It may be meant for a newer version of Vantrel.</source>
        <translation>This update get one file wey this version of Vantrel no know (%1), so we no use am. Maybe na for newer version of Vantrel dem make am.</translation>
    </message>
    <message>
        <source>This update file holds a %1 far larger than any real one, so it was not used.</source>
        <translation>This update file get one %1 wey big pass any real one well well, so we no use am.</translation>
    </message>
    <message>
        <source>This update file unpacks to far more than any real update (it may be made to fill the disk), so it was not used.</source>
        <translation>When we unpack this update file, e big pass any real update well well (maybe dem make am to full the disk), so we no use am.</translation>
    </message>
    <message>
        <source>This archive holds no MANIFEST, so it is not a Vantrel data update and was not used.</source>
        <translation>This archive no get MANIFEST, so e no be Vantrel data update and we no use am.</translation>
    </message>
    <message>
        <source>This update carries no signature, so it was not used. Ask for an update from the official publisher.</source>
        <translation>This update no get signature, so we no use am. Ask the official publisher for update.</translation>
    </message>
    <message>
        <source>The signature of this update (MANIFEST.minisig) is damaged, so it was not used. Download the update again.</source>
        <translation>The signature of this update (MANIFEST.minisig) don spoil, so we no use am. Download the update again.</translation>
    </message>
    <message>
        <source>This installation trusts no update publisher, so no data update can be used. Its settings must name the publisher's key.</source>
        <translation>This installation no trust any update publisher, so we no fit use any data update. Im settings must name the publisher key.</translation>
    </message>
    <message>
        <source>This file is not signed by a publisher this installation trusts, so it was not used. Ask for an update from the official publisher.</source>
        <translation>No be publisher wey this installation trust sign this file, so we no use am. Ask the official publisher for update.</translation>
    </message>
    <message>
        <source>This update has been changed since it was signed (%1 does not match its signature), so it was not used.</source>
        <translation>Somebody don change this update after dem sign am (%1 no match im signature), so we no use am.</translation>
    </message>
    <message>
        <source>This update's MANIFEST cannot be read (%1), so it was not used. Ask the publisher for a corrected update.</source>
        <translation>We no fit read the MANIFEST of this update (%1), so we no use am. Ask the publisher for update wey dem don correct.</translation>
    </message>
    <message>
        <source>This update holds %1, which its MANIFEST does not list, so it was not used.</source>
        <translation>This update get %1 inside, but im MANIFEST no list am, so we no use am.</translation>
    </message>
    <message>
        <source>This update is incomplete: its MANIFEST lists %1, which the file does not hold, so it was not used. Download it again.</source>
        <translation>This update no complete: im MANIFEST list %1, but e no dey inside the file, so we no use am. Download am again.</translation>
    </message>
    <message>
        <source>The %1 in this update cannot be used (%2), so the update was not used. Ask the publisher for a corrected update.</source>
        <translation>We no fit use the %1 wey dey this update (%2), so we no use the update. Ask the publisher for update wey dem don correct.</translation>
    </message>
    <message>
        <source>The %1 and %2 in this update do not agree (%3), so it was not used.</source>
        <translation>The %1 and %2 wey dey this update no agree (%3), so we no use am.</translation>
    </message>
    <message>
        <source>The update could not be unpacked (%1). Make room on the disk and try again.</source>
        <translation>We no fit unpack the update (%1). Make space for the disk and try again.</translation>
    </message>
    <message>
        <source>its trusted comment</source>
        <translation>im trusted comment</translation>
    </message>
    <message>
        <source>the archive ends early</source>
        <translation>the archive stop before e suppose finish</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memory don finish</translation>
    </message>
    <message>
        <source>a link named %1</source>
        <translation>one link wey dem name %1</translation>
    </message>
    <message>
        <source>a folder named %1</source>
        <translation>one folder wey dem name %1</translation>
    </message>
    <message>
        <source>a device or pipe named %1</source>
        <translation>one device or pipe wey dem name %1</translation>
    </message>
    <message>
        <source>the path %1 in place of a file name</source>
        <translation>the path %1 instead of file name</translation>
    </message>
    <message>
        <source>it lists no polling unit</source>
        <translation>e no list any polling unit</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>the folder %1 no dey</translation>
    </message>
    <message>
        <source>This computer lacks a part of Vantrel that reads update files (%1), so no update can be used. Reinstall Vantrel.</source>
        <translation>This computer no get one part of Vantrel wey dey read update files (%1), so we no fit use any update. Install Vantrel again.</translation>
    </message>
</context>
<context>
    <name>DataUpdates</name>
    <message>
        <source>Polling units (%1)</source>
        <translation>Polling units (%1)</translation>
    </message>
    <message>
        <source>Wards and their seats (%1)</source>
        <translation>Wards and their seats (%1)</translation>
    </message>
    <message>
        <source>Election days (%1)</source>
        <translation>Election days (%1)</translation>
    </message>
    <message>
        <source>Office holders (%1)</source>
        <translation>The people wey dey the seats (%1)</translation>
    </message>
    <message>
        <source>the update of %1 by %2, number %3, key %4, kept in %5</source>
        <translation>the update of %1 wey %2 publish, number %3, key %4, we keep am for %5</translation>
    </message>
    <message>
        <source>shipped with Vantrel %1</source>
        <translation>the data wey come with Vantrel %1</translation>
    </message>
    <message>
        <source>Vantrel data updates (*.vantrel)</source>
        <translation>Vantrel data updates (*.vantrel)</translation>
    </message>
    <message>
        <source>Data update</source>
        <translation>Data update</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read the update.</source>
        <translation>We no fit make temporary folder to read the update.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>We no fit make the folder %1.</translation>
    </message>
    <message>
        <source>The update changed while it was being kept.</source>
        <translation>The update change while we dey keep am.</translation>
    </message>
    <message>
        <source>The update could not be kept, so it was not used: %1</source>
        <translation>We no fit keep the update, so we no use am: %1</translation>
    </message>
    <message>
        <source>The update is in use.</source>
        <translation>We don dey use the update.</translation>
    </message>
    <message>
        <source>Its polling units are used from the next start of Vantrel.</source>
        <translation>We go start to use im polling units the next time Vantrel start.</translation>
    </message>
    <message>
        <source>The shipped data set's description could not be read: %1</source>
        <translation>We no fit read the description of the data wey come with Vantrel: %1</translation>
    </message>
    <message>
        <source>In use now: %1</source>
        <translation>Wetin we dey use now: %1</translation>
    </message>
    <message>
        <source>From the next start: %1</source>
        <translation>From the next time Vantrel start: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>E come from: %1</translation>
    </message>
    <message>
        <source>Source: %1 (as of %2)</source>
        <translation>Source: %1 (as e be for %2)</translation>
    </message>
    <message>
        <source>The update's note: %1</source>
        <translation>The update note: %1</translation>
    </message>
    <message>
        <source>Update files not used:</source>
        <translation>Update files wey we no use:</translation>
    </message>
    <message>
        <source>Searched for updates in: %1</source>
        <translation>We look for updates inside: %1</translation>
    </message>
    <message>
        <source>The update %1 could not be set aside.</source>
        <translation>We no fit put the update %1 aside.</translation>
    </message>
    <message>
        <source>The update was set aside in %1. From the next start, Vantrel uses the data shipped with it or another update installed.</source>
        <translation>We don put the update aside for %1. From the next time Vantrel start, e go use the data wey come with am or another update wey dey installed.</translation>
    </message>
    <message>
        <source>Candidates (%1)</source>
        <translation>Candidates (%1)</translation>
    </message>
    <message>
        <source>Not in this data: a data update can bring the commission's list.</source>
        <translation>E no dey this data: data update fit bring INEC list.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>We no accept am: %1</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Data in use</source>
        <translation>Data wey we dey use</translation>
    </message>
    <message>
        <source>The data Vantrel uses, and where it comes from:</source>
        <translation>The data wey Vantrel dey use, and where e come from:</translation>
    </message>
    <message>
        <source>Stop using this update</source>
        <translation>Stop to use this update</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close am</translation>
    </message>
</context>
<context>
    <name>DatabaseLoader</name>
    <message>
        <source>the file is empty</source>
        <translation>the file empty</translation>
    </message>
    <message>
        <source>it starts with a byte-order mark, which a database in UTF-8 must not have</source>
        <translation>e start with byte-order mark, wey database for UTF-8 no suppose get</translation>
    </message>
    <message>
        <source>it ends in the middle of a record after %1 bytes, so it is cut short</source>
        <translation>e stop for the middle of one record after %1 bytes, so dem don cut am short</translation>
    </message>
    <message>
        <source>it is not a JSON list of polling units</source>
        <translation>e no be JSON list of polling units</translation>
    </message>
    <message>
        <source>it is not valid JSON in UTF-8 at byte %1</source>
        <translation>e no be correct JSON for UTF-8 for byte %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB, far more than a polling-unit database holds (a million units take about 151 MB)</source>
        <translation>%1: e big pass %2 MiB, e pass wetin polling-unit database fit hold well well (one million units na about 151 MB)</translation>
    </message>
    <message>
        <source>%1: the file changed while it was read (it was cut, written or replaced); start the program again once it is complete</source>
        <translation>%1: the file change while we dey read am (dem cut am, write inside am or put another one for im place); start the program again when e don complete</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: we no fit read am (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (not enough memory for %2 bytes)</source>
        <translation>%1: we no fit read am (memory no reach for %2 bytes)</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Cut</source>
        <translation>Cut am</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy am</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste am</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select everything</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Polling-unit code or name, e.g. 24/01/01/001 or st joseph (Ctrl+F)</source>
        <translation>Polling unit code or name, like 24/01/01/001 or st joseph (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find a polling unit</source>
        <translation>Find polling unit</translation>
    </message>
    <message>
        <source>Type the code on your voter card or words of the unit's name; matches are listed below</source>
        <translation>Type the code wey dey your voter card or some words from the unit name; the ones wey match go show for down</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>no code</translation>
    </message>
    <message>
        <source>LGA %1 — %2</source>
        <translation>LGA %1 — %2</translation>
    </message>
    <message>
        <source>Ward %1, %2 — %3</source>
        <translation>Ward %1, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 — %2, %3 — %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>No polling unit, ward or LGA matches “%1”.</source>
        <translation>No polling unit, ward or LGA match “%1”.</translation>
    </message>
    <message>
        <source>Polling-unit codes of Lagos State begin with 24.</source>
        <translation>Na 24 dey start all polling unit code for Lagos State.</translation>
    </message>
    <message>
        <source>No LGA has the code %1.</source>
        <translation>No LGA get the code %1.</translation>
    </message>
    <message>
        <source>The LGA %1 (%2) exists, but has no ward %3.</source>
        <translation>The LGA %1 (%2) dey, but e no get ward %3.</translation>
    </message>
    <message>
        <source>The ward %1 (%2, %3) exists, but has no unit %4.</source>
        <translation>The ward %1 (%2, %3) dey, but e no get unit %4.</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 place match am</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 places match am</translation>
    </message>
    <message>
        <source>No exact match: 1 near match</source>
        <translation>Nothing match am exactly: 1 place near am</translation>
    </message>
    <message>
        <source>No exact match: %1 near matches</source>
        <translation>Nothing match am exactly: %1 places near am</translation>
    </message>
    <message>
        <source>%1 matches; near matches follow the exact ones</source>
        <translation>%1 places match am; the ones wey near am dey after the ones wey match am exactly</translation>
    </message>
    <message>
        <source>Getting the list of polling units ready…</source>
        <translation>We dey arrange di list of polling units…</translation>
    </message>
    <message>
        <source>Clear the find field</source>
        <translation>Clear wetin you type for the find box</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Places wey we find</translation>
    </message>
</context>
<context>
    <name>FindSuggestion</name>
    <message>
        <source>the ward %1 (%2)</source>
        <translation>the ward %1 (%2)</translation>
    </message>
    <message>
        <source>the polling unit %1 (%2, %3)</source>
        <translation>the polling unit %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Looking for %1? &lt;a href="open"&gt;Open it in the registry&lt;/a&gt;</source>
        <translation>Na %1 you dey find? &lt;a href="open"&gt;Open am for the register&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Looking for %1? Open it in the registry</source>
        <translation>Na %1 you dey find? Open am for the register</translation>
    </message>
</context>
<context>
    <name>KeyboardPaths</name>
    <message>
        <source>Keys: %1</source>
        <translation>Keys: %1</translation>
    </message>
    <message>
        <source>Notes password, export and import, language (%1)</source>
        <translation>Notes password, export and import, language (%1)</translation>
    </message>
    <message>
        <source>📸 Capture Result Sheet</source>
        <translation>📸 Snap the Result Sheet</translation>
    </message>
</context>
<context>
    <name>OfficeTables</name>
    <message>
        <source>1. STATE EXECUTIVE</source>
        <translation>1. GOVERNOR AND DEPUTY</translation>
    </message>
    <message>
        <source>1. STATE EXECUTIVE (GOVERNOR &amp; DEPUTY)</source>
        <translation>1. STATE EXECUTIVE (GOVERNOR AND IM DEPUTY)</translation>
    </message>
    <message>
        <source>2. THE SENATE</source>
        <translation>2. SENATE</translation>
    </message>
    <message>
        <source>2. THE SENATE (NATIONAL ASSEMBLY - 3 SEATS)</source>
        <translation>2. SENATE (NATIONAL ASSEMBLY - LAGOS GET 3 SEATS)</translation>
    </message>
    <message>
        <source>3. HOUSE OF REPS</source>
        <translation>3. REPS FOR ABUJA</translation>
    </message>
    <message>
        <source>3. HOUSE OF REPRESENTATIVES (24 FEDERAL CONSTITUENCIES)</source>
        <translation>3. HOUSE OF REPS (LAGOS GET 24 FEDERAL CONSTITUENCIES)</translation>
    </message>
    <message>
        <source>4. STATE ASSEMBLY</source>
        <translation>4. LAGOS ASSEMBLY</translation>
    </message>
    <message>
        <source>4. LAGOS STATE HOUSE OF ASSEMBLY (40 SEATS)</source>
        <translation>4. LAGOS STATE HOUSE OF ASSEMBLY (E GET 40 SEATS)</translation>
    </message>
    <message>
        <source>5. LGA CHAIRMEN</source>
        <translation>5. LGA CHAIRMAN DEM</translation>
    </message>
    <message>
        <source>5. LOCAL GOVERNMENT COUNCIL CHAIRMEN (20 LGAs)</source>
        <translation>5. LOCAL GOVERNMENT CHAIRMAN DEM (20 LGAs)</translation>
    </message>
    <message>
        <source>6. LCDA CHAIRMEN</source>
        <translation>6. LCDA CHAIRMAN DEM</translation>
    </message>
    <message>
        <source>6. LCDA CHAIRMEN (37 LOCAL COUNCIL DEVELOPMENT AREAS)</source>
        <translation>6. LCDA CHAIRMAN DEM (37 LOCAL COUNCIL DEVELOPMENT AREAS)</translation>
    </message>
    <message>
        <source>To be confirmed</source>
        <translation>We never confirm am</translation>
    </message>
    <message>
        <source>Entire Lagos State</source>
        <translation>Everywhere for Lagos State</translation>
    </message>
    <message>
        <source>Wards:</source>
        <translation>Ward dem:</translation>
    </message>
    <message>
        <source>Parent:</source>
        <translation>Mama LGA:</translation>
    </message>
    <message>
        <source>LGAs:</source>
        <translation>LGA dem:</translation>
    </message>
    <message>
        <source>Governor of Lagos State</source>
        <translation>Lagos State Governor</translation>
    </message>
    <message>
        <source>Deputy Governor</source>
        <translation>Deputy Governor</translation>
    </message>
    <message>
        <source>Lagos West Senatorial District</source>
        <translation>Lagos West Senatorial District</translation>
    </message>
    <message>
        <source>Lagos Central Senatorial District</source>
        <translation>Lagos Central Senatorial District</translation>
    </message>
    <message>
        <source>Lagos East Senatorial District</source>
        <translation>Lagos East Senatorial District</translation>
    </message>
    <message>
        <source>%1 LGA</source>
        <translation>%1 LGA</translation>
    </message>
    <message>
        <source>%1 LCDA</source>
        <translation>%1 LCDA</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 no dey</translation>
    </message>
    <message>
        <source>%1, or a library it needs, cannot be opened</source>
        <translation>we no fit open %1, or one library wey e need</translation>
    </message>
    <message>
        <source>%1 is not the print module of this version of Vantrel</source>
        <translation>%1 no be the print part of this version of Vantrel</translation>
    </message>
</context>
<context>
    <name>RegistryTreeModel</name>
    <message>
        <source>LGA, %1 wards, %2 polling units in the database, official INEC count %3</source>
        <translation>LGA, %1 wards, %2 polling units for the database, INEC official count na %3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>E no dey</translation>
    </message>
    <message>
        <source>Ward, %1 polling units in the database</source>
        <translation>Ward, %1 polling units for the database</translation>
    </message>
    <message>
        <source>Polling unit</source>
        <translation>Polling unit</translation>
    </message>
    <message>
        <source>%1, polling unit %2</source>
        <translation>%1, polling unit %2</translation>
    </message>
    <message>
        <source>%1, polling unit with no code in the database</source>
        <translation>%1, polling unit wey no get code for the database</translation>
    </message>
    <message>
        <source>Lagos Hierarchy (LGA &gt; Ward &gt; PU)</source>
        <translation>How Lagos take arrange (LGA &gt; Ward &gt; PU)</translation>
    </message>
</context>
<context>
    <name>RepresentativesPanel</name>
    <message>
        <source>Representatives</source>
        <translation>Representatives</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print am...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Save am as PDF...</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Copy am as text</translation>
    </message>
    <message>
        <source>Copy short</source>
        <translation>Copy short one</translation>
    </message>
    <message>
        <source>Code, unit, ward and LGA in at most 160 characters, for a text message</source>
        <translation>Code, unit, ward and LGA inside 160 letters or less, for SMS</translation>
    </message>
    <message>
        <source>Code, unit, ward, LGA and the next election day in at most 160 characters, for a text message</source>
        <translation>Code, unit, ward, LGA and the next election day inside 160 letters or less, for SMS</translation>
    </message>
    <message>
        <source>Show this seat in the offices tab</source>
        <translation>Show this seat for the offices tab</translation>
    </message>
    <message>
        <source>no code in the database</source>
        <translation>no code for the database</translation>
    </message>
    <message>
        <source>Choose a polling unit, ward or LGA to see who represents it.</source>
        <translation>Choose polling unit, ward or LGA make you see who dey represent am.</translation>
    </message>
    <message>
        <source>The constituency data has no row for this place.</source>
        <translation>Constituency data no get line for this place.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A4 (*.pdf)</source>
        <translation>PDF, A4 paper (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A5 (*.pdf)</source>
        <translation>PDF, A5 paper (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A6 (*.pdf)</source>
        <translation>PDF, A6 paper (*.pdf)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Polling unit %1</source>
        <translation>Polling unit %1</translation>
    </message>
    <message>
        <source>Add to calendar...</source>
        <translation>Add am to calendar...</translation>
    </message>
    <message>
        <source>The election days of this unit as a calendar file (.ics)</source>
        <translation>The election days for this unit as calendar file (.ics)</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Add am to calendar</translation>
    </message>
    <message>
        <source>The ballot of polling unit %1 is not known.</source>
        <translation>We no know the ballot for polling unit %1.</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Calendar files (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>We no fit write %1: %2</translation>
    </message>
    <message>
        <source>Short card of %1 copied</source>
        <translation>We don copy the short card of %1</translation>
    </message>
    <message>
        <source>Card of %1 copied as text</source>
        <translation>We don copy the card of %1 as text</translation>
    </message>
    <message>
        <source>Card saved to %1</source>
        <translation>We don save the card for %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>The card could not be sent to the printer %1.</source>
        <translation>We no fit send the card go the printer %1.</translation>
    </message>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1). Save as PDF still saves the card.</source>
        <translation>Print no dey work: we no fit load the print part of the program (%1). Save as PDF still dey save the card.</translation>
    </message>
    <message>
        <source>The card could not be printed to %1.</source>
        <translation>We no fit print the card enter %1.</translation>
    </message>
    <message>
        <source>Card sent to the printer %1</source>
        <translation>We don send the card go the printer %1</translation>
    </message>
    <message>
        <source>Card printed to %1</source>
        <translation>We don print the card enter %1</translation>
    </message>
    <message>
        <source>Elections at polling unit %1</source>
        <translation>Elections for polling unit %1</translation>
    </message>
    <message>
        <source>Election days saved to %1</source>
        <translation>We don save the election days for %1</translation>
    </message>
    <message>
        <source>Ballot and representatives</source>
        <translation>Ballot and the people wey dey represent</translation>
    </message>
    <message>
        <source>%1 general elections</source>
        <translation>%1 general elections</translation>
    </message>
    <message>
        <source>Type the code on your voter card or your polling unit's name: Ctrl+F</source>
        <translation>Type the code wey dey your voter card or the name of your polling unit: Ctrl+F</translation>
    </message>
    <message>
        <source>Your polling unit: ballot and representatives</source>
        <translation>Your polling unit: ballot and the people wey dey represent am</translation>
    </message>
    <message>
        <source>This ward: ballot and representatives</source>
        <translation>Dis ward: ballot and the people wey dey represent am</translation>
    </message>
    <message>
        <source>This LGA: ballot and representatives</source>
        <translation>Dis LGA: ballot and the people wey dey represent am</translation>
    </message>
    <message>
        <source>The elections and your representatives</source>
        <translation>The elections and the people wey dey represent you</translation>
    </message>
</context>
<context>
    <name>SmartText</name>
    <message>
        <source>%1: press Enter to show it in the registry; arrow keys move to the other places</source>
        <translation>%1: press Enter make you see am for the Registry; the arrow keys go carry you go the other places</translation>
    </message>
    <message>
        <source>%1: %2 Wards
(Click to view in Registry)</source>
        <translation>%1: %2 Wards
(Click am make you see am for Register)</translation>
    </message>
    <message>
        <source>Ward: %1
(Click to view PUs in Registry)</source>
        <translation>Ward: %1
(Click am make you see the PUs for Register)</translation>
    </message>
</context>
<context>
    <name>UnitCard</name>
    <message>
        <source>Constituency data is missing or damaged: %1</source>
        <translation>Constituency data no dey or e don spoil: %1</translation>
    </message>
    <message>
        <source>The constituency data has no row for ward %1.</source>
        <translation>Constituency data no get line for ward %1.</translation>
    </message>
    <message>
        <source>Occupiers as known in July 2025 (2023 general elections, later court and by-election results, the July 2025 council elections).</source>
        <translation>The people wey dey the seats as we know am for July 2025 (2023 general election, court and by-election results wey follow, and July 2025 council election).</translation>
    </message>
    <message>
        <source>State executive</source>
        <translation>State executive</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Senate</translation>
    </message>
    <message>
        <source>House of Representatives</source>
        <translation>House of Reps</translation>
    </message>
    <message>
        <source>House of Assembly</source>
        <translation>House of Assembly</translation>
    </message>
    <message>
        <source>LGA chairman</source>
        <translation>LGA chairman</translation>
    </message>
    <message>
        <source>LCDA chairmen</source>
        <translation>LCDA chairmen</translation>
    </message>
    <message>
        <source> (inferred)</source>
        <translation> (na guess from wetin we know)</translation>
    </message>
    <message>
        <source> (not known for this ward)</source>
        <translation> (we no know am for this ward)</translation>
    </message>
    <message>
        <source> (by LGA)</source>
        <translation> (by LGA)</translation>
    </message>
    <message>
        <source>Polling unit %1</source>
        <translation>Polling unit %1</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Unit: %1</translation>
    </message>
    <message>
        <source>Ward: %1 (%2)</source>
        <translation>Ward: %1 (%2)</translation>
    </message>
    <message>
        <source>LGA: %1</source>
        <translation>LGA: %1</translation>
    </message>
    <message>
        <source>Representatives:</source>
        <translation>Representatives:</translation>
    </message>
    <message>
        <source>Made on %1.</source>
        <translation>Dem make am on %1.</translation>
    </message>
    <message>
        <source>Next election day: %1</source>
        <translation>Next election day na %1</translation>
    </message>
    <message>
        <source> (from the offices table)</source>
        <translation> (from the offices table)</translation>
    </message>
    <message>
        <source>the offices table lists %1 under %2</source>
        <translation>the offices table put %1 under %2</translation>
    </message>
    <message>
        <source>(inferred): the commission's 2023 polling-unit records place the ward there, but the offices table's ward lists do not confirm it.</source>
        <translation>(na guess from wetin we know): INEC 2023 polling unit records put the ward there, but the ward lists for the offices table no confirm am.</translation>
    </message>
    <message>
        <source>(not known for this ward): neither source decides which seat it is.</source>
        <translation>(we no know am for this ward): none of the two sources talk which seat e be.</translation>
    </message>
    <message>
        <source>Where the offices table lists the ward under another seat, the two sources disagree; the seat shown follows the commission's records.</source>
        <translation>Where the offices table put the ward under another seat, the two sources no agree; the seat wey we show follow INEC records.</translation>
    </message>
    <message>
        <source>(from the offices table): the offices table lists the ward under this LCDA.</source>
        <translation>(from the offices table): the offices table put the ward under this LCDA.</translation>
    </message>
    <message>
        <source>(by LGA): every LCDA of the LGA; which of them holds the ward is not known.</source>
        <translation>(by LGA): all the LCDAs for the LGA; we no know which one get the ward.</translation>
    </message>
    <message>
        <source>Seats: the ward table, from the commission's 2023 polling-unit records. Occupiers: the offices tables, as known in July 2025.</source>
        <translation>Seats: the ward table, from INEC 2023 polling unit records. The people for the seats: the offices tables, as we know am for July 2025.</translation>
    </message>
    <message>
        <source>Seats: the ward table, from the commission's 2023 polling-unit records.</source>
        <translation>Seats: the ward table, from INEC 2023 polling unit records.</translation>
    </message>
    <message>
        <source> (uncertain)</source>
        <translation> (we no sure)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Neither the commission's records nor the offices table decides which seat covers %1.</source>
        <translation>INEC records and the offices table no talk which seat cover %1.</translation>
    </message>
    <message>
        <source>The commission's records place %1 in %2; the offices table lists it under %3.</source>
        <translation>INEC records put %1 for %2; the offices table put am under %3.</translation>
    </message>
    <message>
        <source>The commission's records place %1 in %2; the offices table does not confirm it.</source>
        <translation>INEC records put %1 for %2; the offices table no confirm am.</translation>
    </message>
</context>
<context>
    <name>UnitCardPage</name>
    <message>
        <source>Polling unit %1</source>
        <translation>Polling unit %1</translation>
    </message>
    <message>
        <source>Ward: %1 (%2)</source>
        <translation>Ward: %1 (%2)</translation>
    </message>
    <message>
        <source>LGA: %1</source>
        <translation>LGA: %1</translation>
    </message>
    <message>
        <source>Representatives</source>
        <translation>Representatives</translation>
    </message>
    <message>
        <source>Made on %1.</source>
        <translation>Dem make am on %1.</translation>
    </message>
    <message>
        <source>Polling unit %1, page %2 of %3</source>
        <translation>Polling unit %1, page %2 out of %3</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>We no fit write %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: it is a folder</source>
        <translation>We no fit write %1: na folder</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>We no fit write %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: the card could not be drawn</source>
        <translation>We no fit write %1: we no fit draw the card</translation>
    </message>
</context>
<context>
    <name>UnitStrip</name>
    <message>
        <source>Selected row</source>
        <translation>The line wey you choose</translation>
    </message>
    <message>
        <source> · LGA %1</source>
        <translation> · LGA %1</translation>
    </message>
    <message>
        <source> · Official INEC count: %1 PUs · Database count: %2 PUs · %3 wards</source>
        <translation> · INEC official count: %1 PUs · Database count: %2 PUs · %3 wards</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>E no dey</translation>
    </message>
    <message>
        <source> · Ward %1</source>
        <translation> · Ward %1</translation>
    </message>
    <message>
        <source> · Database count: %1 polling units</source>
        <translation> · Database count: %1 polling units</translation>
    </message>
    <message>
        <source>no code in the database</source>
        <translation>no code for the database</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
</context>
<context>
    <name>UpdatePreview</name>
    <message>
        <source>Data update</source>
        <translation>Data update</translation>
    </message>
    <message>
        <source>This data update would change:</source>
        <translation>This data update go change:</translation>
    </message>
    <message>
        <source>Use this update</source>
        <translation>Use this update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UpdateSummary</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Election days:</source>
        <translation>Election days:</translation>
    </message>
    <message>
        <source>%1: %2 (a new election day)</source>
        <translation>%1: %2 (new election day)</translation>
    </message>
    <message>
        <source>%1: %2 becomes %3</source>
        <translation>%1: %2 go change to %3</translation>
    </message>
    <message>
        <source>%1: %2, unchanged</source>
        <translation>%1: %2, e no change</translation>
    </message>
    <message>
        <source>The seats on its ballot become: %1</source>
        <translation>The seats for im ballot go change to: %1</translation>
    </message>
    <message>
        <source>%1 on %2: no longer in the calendar</source>
        <translation>%1 on %2: e no dey the calendar again</translation>
    </message>
    <message>
        <source>Office holders:</source>
        <translation>The people wey dey the seats:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>nothing change</translation>
    </message>
    <message>
        <source>%1 %2: a new ward</source>
        <translation>%1 %2: new ward</translation>
    </message>
    <message>
        <source>%1 %2: %3 %4 becomes %5</source>
        <translation>%1 %2: %3 %4 go change to %5</translation>
    </message>
    <message>
        <source>Wards and their seats:</source>
        <translation>Wards and their seats:</translation>
    </message>
    <message>
        <source>Polling units:</source>
        <translation>Polling units:</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>dem add %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>dem remove %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The polling units change at the next start of Vantrel.</source>
        <translation>The polling units go change the next time Vantrel start.</translation>
    </message>
    <message>
        <source>This update (number %1, as of %2) is not newer than the data in use (number %3), so it was not used: an older update cannot replace newer facts.</source>
        <translation>This update (number %1, as e be for %2) no new pass the data wey we dey use (number %3), so we no use am: old update no fit replace newer facts.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>E come from: %1</translation>
    </message>
    <message>
        <source>As of: %1</source>
        <translation>As e be for: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Update number %1, signed with key %2</source>
        <translation>Update number %1, dem sign am with key %2</translation>
    </message>
    <message>
        <source>No temporary folder could be made to read the update.</source>
        <translation>We no fit make temporary folder to read the update.</translation>
    </message>
    <message>
        <source>Candidates:</source>
        <translation>Candidates:</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>1 seat</source>
        <translation>1 seat</translation>
    </message>
    <message>
        <source>%1 seats</source>
        <translation>%1 seats</translation>
    </message>
</context>
<context>
    <name>VantrelApp</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Credits &amp; Copyright</source>
        <translation>Credits &amp; Copyright</translation>
    </message>
    <message>
        <source>A comprehensive digital-age registry and companion for voters in Lagos State and all state residents.</source>
        <translation>Full register and helper for phone and computer age, for voters for Lagos State and everybody wey dey live for the state.</translation>
    </message>
    <message>
        <source>Copyright &amp; Credits</source>
        <translation>Copyright &amp; Credits</translation>
    </message>
    <message>
        <source>⚙️ Settings</source>
        <translation>⚙️ Settings</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source> Polling Unit Registry </source>
        <translation> Polling Unit Register </translation>
    </message>
    <message>
        <source> Elective Offices &amp; Constituencies </source>
        <translation> Election Seats &amp; Constituencies </translation>
    </message>
    <message>
        <source> Smart Search Engine </source>
        <translation> Sharp Search </translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Text Documents (*.txt);;All Files (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Na folder be this, no be file.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a device, a pipe or a socket).</source>
        <translation>This one no be normal file (na device, pipe or socket).</translation>
    </message>
    <message>
        <source>The file is larger than 64 MB.</source>
        <translation>The file big pass 64 MB.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>The file no be UTF-8 text.</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Password dey needed</translation>
    </message>
    <message>
        <source>Enter global notes password:</source>
        <translation>Put the notes password:</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>You no fit enter</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Password no correct.</translation>
    </message>
    <message>
        <source>📝 Add/Edit Note</source>
        <translation>📝 Add/Change Note</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Note Writer</translation>
    </message>
    <message>
        <source>💾 Save Note</source>
        <translation>💾 Save Note</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>E don save</translation>
    </message>
    <message>
        <source>Note saved successfully.</source>
        <translation>Note don save well well.</translation>
    </message>
    <message>
        <source>Save changes to this note?</source>
        <translation>Make we save wetin you change for this note?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save am</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Throw am away</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>You have no notes to export.</source>
        <translation>You no get any note to export.</translation>
    </message>
    <message>
        <source>Exported Notes Collection</source>
        <translation>All the notes wey you export</translation>
    </message>
    <message>
        <source>Highlight and copy text below, or save to file.</source>
        <translation>Highlight the text for down make you copy am, or save am to file.</translation>
    </message>
    <message>
        <source>💾 Save to .txt File</source>
        <translation>💾 Save am to .txt file</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Export wahala</translation>
    </message>
    <message>
        <source>The notes could not be saved to the file:
</source>
        <translation>We no fit save the notes to the file:
</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>E don work</translation>
    </message>
    <message>
        <source>Notes successfully exported to file.</source>
        <translation>Notes don enter the file well well.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Import wahala</translation>
    </message>
    <message>
        <source>An error occurred while importing notes:
</source>
        <translation>Wahala happen as we dey bring the notes in:
</translation>
    </message>
    <message>
        <source>No notes were found in this file.</source>
        <translation>We no see any note inside this file.</translation>
    </message>
    <message>
        <source>Import Success</source>
        <translation>Import don work</translation>
    </message>
    <message>
        <source>Your notes have been successfully imported and mapped back to the Registry.</source>
        <translation>Your notes don enter well well and dem don go back to their place for the Register.</translation>
    </message>
    <message>
        <source>1 note is not exported and will be lost when Vantrel closes.</source>
        <translation>1 note never export, e go loss when Vantrel close.</translation>
    </message>
    <message>
        <source>%1 notes are not exported and will be lost when Vantrel closes.</source>
        <translation>%1 notes never export, dem go loss when Vantrel close.</translation>
    </message>
    <message>
        <source>Notes Not Exported</source>
        <translation>Notes never export</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Comot like that</translation>
    </message>
    <message>
        <source>App Settings &amp; Security</source>
        <translation>App Settings &amp; Security</translation>
    </message>
    <message>
        <source>🔑 Set/Change Global Notes Password</source>
        <translation>🔑 Set/Change Notes Password</translation>
    </message>
    <message>
        <source>Set or change the notes password</source>
        <translation>Set or change the notes password</translation>
    </message>
    <message>
        <source>📄 Export All Notes</source>
        <translation>📄 Export All Notes</translation>
    </message>
    <message>
        <source>Export all notes</source>
        <translation>Export all notes</translation>
    </message>
    <message>
        <source>📥 Import Notes from File</source>
        <translation>📥 Bring Notes from File</translation>
    </message>
    <message>
        <source>Import notes from a file</source>
        <translation>Bring notes from file</translation>
    </message>
    <message>
        <source>🔓 Disable Forgotten Password (Recovery)</source>
        <translation>🔓 Remove Password wey You Forget</translation>
    </message>
    <message>
        <source>Remove a forgotten password (recovery)</source>
        <translation>Remove password wey you forget</translation>
    </message>
    <message>
        <source>Notes Security Hub</source>
        <translation>Notes Security</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Language for the app</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>No recovery key is configured for this installation, so a notes password cannot be set.</source>
        <translation>This installation no get recovery key, so you no fit set notes password.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Set Password</translation>
    </message>
    <message>
        <source>Enter new global password:

RULES:
- Maximum 6 characters
- Only numbers and letters (no symbols or spaces)</source>
        <translation>Put new password:

RULES:
- 6 letters at most
- Only numbers and letters (no symbol, no space)</translation>
    </message>
    <message>
        <source>Global password removed.</source>
        <translation>Password don comot.</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Password no good</translation>
    </message>
    <message>
        <source>Password MUST be 1 to 6 characters long and contain ONLY letters and numbers.</source>
        <translation>Password MUST get 1 reach 6 characters, and na ONLY letters and numbers e go get.</translation>
    </message>
    <message>
        <source>Password successfully updated and securely locked to this device's hardware signature.</source>
        <translation>Password don change, and e don lock well well to this device.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>There is no password currently active on this device.</source>
        <translation>No password dey work for this device now.</translation>
    </message>
    <message>
        <source>Password Recovery Center</source>
        <translation>Password Recovery</translation>
    </message>
    <message>
        <source>1. Copy and send this Encrypted Sequence to the Publishers:</source>
        <translation>1. Copy this secret code and send am to the Publishers:</translation>
    </message>
    <message>
        <source>2. Enter the Decrypted Global Unlock Code received from Publishers:</source>
        <translation>2. Put the unlock code wey the Publishers send you:</translation>
    </message>
    <message>
        <source>Execute Universal Password Remover</source>
        <translation>Remove the Password</translation>
    </message>
    <message>
        <source>Invalid Global Unlock Code.</source>
        <translation>Unlock code no correct.</translation>
    </message>
    <message>
        <source>Global Unlock Success</source>
        <translation>Unlock don work</translation>
    </message>
    <message>
        <source>Security Override Accepted. The Notes Password has been universally disabled.</source>
        <translation>We don accept am. Notes password don comot finish.</translation>
    </message>
    <message>
        <source>Shows the offices of this category</source>
        <translation>E dey show the seats for this group</translation>
    </message>
    <message>
        <source>Please select an Elective Office Category from the menu above.</source>
        <translation>Abeg choose one election seat group from the menu for top.</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Seat</translation>
    </message>
    <message>
        <source>Occupier</source>
        <translation>Who dey there</translation>
    </message>
    <message>
        <source>Constituency Delimitation</source>
        <translation>Constituency boundary</translation>
    </message>
    <message>
        <source>Constituency of %1</source>
        <translation>Constituency of %1</translation>
    </message>
    <message>
        <source>Lagos polling-unit registry</source>
        <translation>Lagos polling unit register</translation>
    </message>
    <message>
        <source>LGAs, their wards and polling units. Right or Left opens or closes a row; Menu key, Shift+F10 or Ctrl+E adds a note to the selected row; Ctrl+Enter on a polling unit captures its result sheet.</source>
        <translation>LGAs, their wards and polling units. Right or Left dey open or close line; Menu key, Shift+F10 or Ctrl+E dey add note to the line wey you choose; Ctrl+Enter for polling unit dey snap the result sheet.</translation>
    </message>
    <message>
        <source>Official INEC Count: %1 PUs
Database Count: %2 PUs
Contains %3 Wards
(Long-hold to add Note)</source>
        <translation>INEC Official Count: %1 PUs
Database Count: %2 PUs
E get %3 Wards
(Hold am long make you add Note)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>E no dey</translation>
    </message>
    <message>
        <source>Database Count: %1 Polling Units
(Long-hold to add Note)</source>
        <translation>Database Count: %1 Polling Units
(Hold am long make you add Note)</translation>
    </message>
    <message>
        <source>Double-click to capture Official Result Sheet
(Long-hold to add Note)</source>
        <translation>Double-click make you snap the Official Result Sheet
(Hold am long make you add Note)</translation>
    </message>
    <message>
        <source>Camera Module</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>📸 Result Captured!</source>
        <translation>📸 Result don snap!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Geo-Tag: %1</source>
        <translation>Where e dey: %1</translation>
    </message>
    <message>
        <source>No registry row matches %1; the database has no ward of that name</source>
        <translation>No line for the register match %1; the database no get ward wey get that name</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear am</translation>
    </message>
    <message>
        <source>Clear the question and the results</source>
        <translation>Clear the question and the results</translation>
    </message>
    <message>
        <source>LAGOS SMART SEARCH ENGINE</source>
        <translation>LAGOS SHARP SEARCH</translation>
    </message>
    <message>
        <source>Run Analytical Query</source>
        <translation>Run Deep Check</translation>
    </message>
    <message>
        <source>Answers the question with the deep analytical report</source>
        <translation>E go answer the question with the deep report</translation>
    </message>
    <message>
        <source>Search question</source>
        <translation>Search question</translation>
    </message>
    <message>
        <source>Type a question, for example an LGA's name with the word list or total; Enter runs it, the arrow keys bring back earlier questions</source>
        <translation>Type question, like LGA name with the word list or total; Enter go run am, the arrow keys go bring back the questions wey you don ask before</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Note for %1</source>
        <translation>Note for %1</translation>
    </message>
    <message>
        <source>Exported notes</source>
        <translation>Notes wey you export</translation>
    </message>
    <message>
        <source>Encrypted sequence</source>
        <translation>Secret code</translation>
    </message>
    <message>
        <source>Unlock code</source>
        <translation>Unlock code</translation>
    </message>
    <message>
        <source>%1: the ward table places it under %2; %3</source>
        <translation>%1: the ward table put am under %2; %3</translation>
    </message>
    <message>
        <source>The polling-unit database could not be read, so the registry has no wards or units: %1</source>
        <translation>We no fit read the polling-unit database, so the registry no get any ward or unit: %1</translation>
    </message>
    <message>
        <source>the polling-unit database could not be read, so no ward can be matched with its seats</source>
        <translation>we no fit read the polling-unit database, so we no fit match any ward with im seats</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk don full.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up (disk quota exceeded).</source>
        <translation>Your own space for the disk don finish (disk quota don pass).</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>We no fit write the whole file finish.</translation>
    </message>
    <message>
        <source>The reports below are in English, as the official counts are.</source>
        <translation>The reports wey dey below na English, same as the official counts.</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>We don confirm am</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Dis version na %1</translation>
    </message>
    <message>
        <source>Polling units: 2021 list; office holders as of July 2025</source>
        <translation>Polling units: na the 2021 list; the people wey dey the seats na as dem be for July 2025</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Open data update...</source>
        <translation>Open data update...</translation>
    </message>
    <message>
        <source>Data in use...</source>
        <translation>Data wey we dey use...</translation>
    </message>
    <message>
        <source>Polling units: 2021 list; office holders as of %1</source>
        <translation>Polling units: na the 2021 list; the people wey dey the seats na as dem be for %1</translation>
    </message>
    <message>
        <source>Data update in use: %1, as of %2 (Data &gt; Data in use...)</source>
        <translation>Data update wey we dey use: %1, as e be for %2 (Data &gt; Data wey we dey use...)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>1 note cannot be written in this format, because the name of its row holds a line break or ends in white space; it is left out of the file:</source>
        <translation>1 note no fit enter this format, because the name of im line get line break or e end with space; we leave am out of the file:</translation>
    </message>
    <message>
        <source>%1 notes cannot be written in this format, because the names of their rows hold line breaks or end in white space; they are left out of the file:</source>
        <translation>%1 notes no fit enter this format, because the names of their lines get line break or dem end with space; we leave dem out of the file:</translation>
    </message>
    <message>
        <source>Clear the question</source>
        <translation>Clear the question</translation>
    </message>
    <message>
        <source>Clear the results</source>
        <translation>Clear the results</translation>
    </message>
    <message>
        <source>Office: %1. Occupier: %2. Constituency: %3</source>
        <translation>Seat: %1. Who dey there: %2. Constituency: %3</translation>
    </message>
    <message>
        <source>Adding notes: %p%</source>
        <translation>We dey add notes: %p%</translation>
    </message>
    <message>
        <source>Adding notes to the view</source>
        <translation>We dey put the notes for the text wey dey show</translation>
    </message>
</context>
</TS>
