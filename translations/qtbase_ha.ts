<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ha" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Faifai</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Babban fayil</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Gajerar hanya</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ba a sani ba</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fayil</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Aikin bugu</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Sarrafa aikin bugu</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Lokacin bugawa:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Bayanan biyan kuɗi:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Fifikon aiki:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Shafukan murfi</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>A ƙarshe:</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>A farko:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Buga nan take</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Riƙe shi har sai an ce</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Rana (06:00 zuwa 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Dare (18:00 zuwa 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Lokacin aiki na biyu (16:00 zuwa 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Lokacin aiki na uku (00:00 zuwa 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Ƙarshen mako (Asabar zuwa Lahadi)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Takamaiman lokaci</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Babu</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Na yau da kullum</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Ba na sirri ba</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Na keɓe</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Na ɓoye</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Sirri</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Babban sirri</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Ana buƙatar tantancewa</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Ana buƙatar tantancewa kafin a yi amfani da %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Ana buƙatar tantancewa kafin a yi amfani da %1 a kan %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Sunan mai amfani:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kalmar sirri:</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Duba cikin:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Koma baya</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Gaba</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ci gaba</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Babban fayil na sama</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Je zuwa babban fayil na sama</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ƙirƙiri sabon babban fayil</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ƙirƙiri sabon babban fayil guda</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Kallon jeri</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Sauya zuwa kallon jeri</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Kallon cikakken bayani</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Sauya zuwa kallon cikakken bayani</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sandar gefe</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Jerin wurare da waɗanda aka yi wa alama</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fayiloli</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Nauʼin fayil:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Nemo babban fayil</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buɗe fayil</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Ajiye a matsayin</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Babban fayil:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Sunan fayil:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Buɗe</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Zaɓi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ajiye</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Dukkan fayiloli (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Nuna </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Sake suna</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Goge</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Nuna fayilolin da ke ɓoye</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Sabon &amp;babban fayil</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Dukkan fayiloli (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Manyan fayiloli</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ba a sami babban fayil ɗin ba.
Don Allah ku tabbatar cewa sunan babban fayil ɗin daidai ne.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Akwai %1 tun da farko.
Kuna so ku maye gurbinsa?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Ba a sami fayil ɗin ba.
Don Allah ku tabbatar cewa sunan fayil ɗin daidai ne.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>An kare '%1' daga rubutu.
Kuna so ku goge shi duk da haka?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Sabon babban fayil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Goge</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Kun tabbata kuna so ku goge '%1'?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Ba a iya goge babban fayil ɗin ba.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Wuraren kwanan nan</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Cire</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Suna</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Girma</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Nauʼi</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ranar gyarawa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kwamfuta</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;To</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ajiye</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Soke</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Rufe</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Rufe ba tare da ajiyewa ba</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Takarda</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Girman takarda:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Faɗi:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Tsawo:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Tushen takarda:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yadda takarda za ta tsaya</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>A tsaye</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>A kwance</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>A kwance, a juye</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>A tsaye, a juye</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Gefuna</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>gefen sama</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>gefen hagu</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>gefen dama</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>gefen ƙasa</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimita (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inci (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Maki (pt)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Girma na musamman</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Tsarin shafi</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Jerin shafuka:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Shafuka a takarda ɗaya:</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Girma na musamman (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Girma na musamman (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Girma na musamman (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Girma na musamman (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Girma na musamman (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Girma na musamman (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Girma na musamman</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Katin gidan waya</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Katin gidan waya biyu</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Ambulan B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Ambulan B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Ambulan B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Ambulan C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Ambulan C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Ambulan C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Ambulan C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Ambulan C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Ambulan C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Ambulan C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Ambulan C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Ambulan C7</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Ambulan DL</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Ambulan US 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Ambulan US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Ambulan US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Ambulan US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Ambulan US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Ambulan Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Ambulan Personal</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Ambulan Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Ambulan Chou 4</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Ambulan Invite</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Ambulan Italian</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Ambulan Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Ambulan Kaku 3</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Ambulan PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Ambulan PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Ambulan PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Ambulan PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Ambulan PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Ambulan PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Ambulan PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Ambulan PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Ambulan PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Ambulan PRC 10</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Ambulan You 4</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Ajiye duka</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buɗe</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ee</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ee ga &amp;duka</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Aʼa</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Aʼa &amp;ga duka</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Dakatar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Sake gwadawa</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ƙyale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Watsar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Taimako</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aiwatar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake saitawa</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Maido da saitunan asali</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Buga</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Hagu zuwa dama, sama zuwa ƙasa</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Hagu zuwa dama, ƙasa zuwa sama</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Dama zuwa hagu, ƙasa zuwa sama</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Dama zuwa hagu, sama zuwa ƙasa</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ƙasa zuwa sama, hagu zuwa dama</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ƙasa zuwa sama, dama zuwa hagu</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Sama zuwa ƙasa, hagu zuwa dama</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Sama zuwa ƙasa, dama zuwa hagu</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Dukkan shafuka</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Shafuka 1, 3, 5…</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Shafuka 2, 4, 6…</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Zaɓuɓɓuka &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Buga</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Zaɓuɓɓuka &lt;&lt;</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Shafukan da aka rubuta ba daidai ba ne</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>Ba a rubuta %1 yadda ya kamata ba. Don Allah ku yi amfani da ',' don raba shafuka da jerin shafuka, '-' don rubuta jerin shafuka (kamar 3-7), kuma ku tabbatar jerin shafuka ba su shiga juna ba.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Saitunan buga gefe biyu sun saɓa wa juna</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Akwai saitunan buga gefe biyu da suka saɓa wa juna. Kuna so ku gyara su?</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Buga zuwa fayil (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fayil a wannan kwamfuta</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Rubuta fayil ɗin PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Buga zuwa fayil...</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 babban fayil ne.
Don Allah ku zaɓi wani sunan fayil.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Ba za a iya rubuta a fayil %1 ba.
Don Allah ku zaɓi wani sunan fayil.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>Akwai %1 tun da farko.
Kuna so ku rubuta sabo a kansa?</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>Ba za a iya amfani da 'Shafuka a takarda ɗaya' da 'Irin shafuka' tare ba.
Don Allah ku kashe ɗaya daga cikinsu.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Lambar 'daga' ba za ta iya fi lambar 'zuwa' girma ba.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Kaddarorin firinta</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Zaɓuɓɓukan aikin bugu</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Saitin shafi ya saɓa wa juna</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Akwai zaɓuɓɓukan saitin shafi da suka saɓa wa juna. Kuna so ku gyara su?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Ƙarin zaɓuɓɓuka sun saɓa wa juna</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Akwai wasu ƙarin zaɓuɓɓuka da suka saɓa wa juna. Kuna so ku gyara su?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Shafi</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Ƙarin zaɓuɓɓuka</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Wasu zaɓuɓɓuka sun saɓa wa juna. Don Allah ku gyara su.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Kwafi</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Shafukan da za a buga</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Buga duka</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Shafuka daga</translation>
    </message>
    <message>
        <source>to</source>
        <translation>zuwa</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Wannan shafi</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Abin da aka zaɓa</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Saitunan fitarwa</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Yawan kwafi:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Jera su</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Fara daga baya</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Zaɓuɓɓuka</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Launi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Mai launi</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Baƙi da fari</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Irin shafuka:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Shafuka</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Ku rubuta shafuka ko jerin shafuka, ku raba su da waƙafi. Jerin shafuka lambobi biyu ne masu '-' a tsakaninsu. Misali: 3,5-7,9 zai buga shafuka 3, 5, 6, 7 da 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Buga gefe biyu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gefe ɗaya kawai</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Ɗauri a gefe mai tsawo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Ɗauri a gefe mai gajarta</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Firinta</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Suna:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Kaddarori</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Wuri:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Samfoti</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Nauʼi:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fayil ɗin fitarwa:</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Gungura hagu</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Gungura dama</translation>
    </message>
</context>
</TS>
