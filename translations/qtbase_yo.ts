<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yo" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Dráìfù</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Fódà</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Ọ̀nà àbùjá</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Àìmọ̀</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fáìlì</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Iṣẹ́ ìtẹ̀wé</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Ìṣàkóso iṣẹ́ ìtẹ̀wé</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Ìgbà ìtẹ̀wé:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Ìsọfúnni ìsanwó:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Ìṣáájú iṣẹ́:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Ojú ìwé ìbòrí</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Ní ìparí:</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Ní ìbẹ̀rẹ̀:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Tẹ̀ ẹ́ báyìí</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Dá a dúró títí o ó fi sọ</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Ọ̀sán (06:00 sí 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Òru (18:00 sí 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Ìyípo kejì (16:00 sí 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Ìyípo kẹta (00:00 sí 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Òpin ọ̀sẹ̀ (Àbámẹ́ta sí Àìkú)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Àkókò pàtó</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Déédéé</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Kì í ṣe àṣírí</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Ìkọ̀kọ̀</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Ti àṣírí</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Àṣírí</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Àṣírí pàtàkì</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>A nílò ìjẹ́rìísí</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>A nílò ìjẹ́rìísí láti lo %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>A nílò ìjẹ́rìísí láti lo %1 lórí %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Orúkọ aṣàmúlò:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Ọ̀rọ̀ aṣínà:</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Wo inú:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sẹ́yìn</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Padà sẹ́yìn</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Síwájú</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Lọ síwájú</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Fódà òkè</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Lọ sí fódà òkè</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ṣe fódà tuntun</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ṣe fódà tuntun kan</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Ìwò àtòjọ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Yí padà sí ìwò àtòjọ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ìwò kíkún</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Yí padà sí ìwò kíkún</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Ìlà ẹ̀gbẹ́</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Àtòjọ àwọn ibi àti àwọn ibi tí o sàmì sí</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Àwọn fáìlì</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Irú fáìlì:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Wá fódà</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ṣí fáìlì</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Fi pamọ́ bí</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Fódà:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Orúkọ fáìlì:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ṣí &amp;fáìlì</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Yàn án</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Fi pamọ́</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Gbogbo fáìlì (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Ṣàfihàn </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yí orúkọ padà</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Pa á rẹ́</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Fi àwọn fáìlì tó farapamọ́ hàn</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Fódà &amp;tuntun</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Gbogbo fáìlì (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Àwọn fódà</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
A kò rí fódà náà.
Jọ̀wọ́ rí i dájú pé orúkọ fódà tí o kọ tọ̀nà.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ti wà tẹ́lẹ̀.
Ṣé o fẹ́ fi tuntun rọ́pò rẹ̀?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
A kò rí fáìlì náà.
Jọ̀wọ́ rí i dájú pé orúkọ fáìlì tí o kọ tọ̀nà.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>A ti dáàbò bo '%1' kí ẹnikẹ́ni má kọ sí i.
Ṣé o fẹ́ pa á rẹ́ bẹ́ẹ̀ náà?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Fódà tuntun</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Ṣé ó dá ọ lójú pé o fẹ́ pa '%1' rẹ́?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>A kò lè pa fódà náà rẹ́.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Àwọn ibi àìpẹ́</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Yọ ọ́ kúrò</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Orúkọ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ìtóbi</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Irú</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ọjọ́ àyípadà</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kọ̀ǹpútà</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>Ó &amp;dáa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Fi pamọ́</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Fa&amp;gilé</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Pa á dé</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Pa á dé láì fi pamọ́</translation>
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
        <translation>Ìwé</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Ìtóbi ìwé:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Fífẹ̀:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Gíga:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Ibi tí ìwé ti ń wá:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Bí ìwé ṣe dúró</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ní òró</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ní ìbú</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Ní ìbú, ní ìdàkejì</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Ní òró, ní ìdàkejì</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Etí ìwé</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>etí òkè</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>etí òsì</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>etí ọ̀tún</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>etí ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Mìlímítà (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Íǹṣì (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pọ́ọ̀ǹtì (pt)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Ìtóbi tìrẹ</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Ìtò ojú ìwé</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ìtẹ̀léra ojú ìwé:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Ojú ìwé lórí ìwé kọ̀ọ̀kan:</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Ìtóbi tìrẹ (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Ìtóbi tìrẹ (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Ìtóbi tìrẹ (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Ìtóbi tìrẹ (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Ìtóbi tìrẹ (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Ìtóbi tìrẹ (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Ìtóbi tìrẹ</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Káàdì ìfìwéránṣẹ́</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Káàdì ìfìwéránṣẹ́ ìlọ́po méjì</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Àpò lẹ́tà B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Àpò lẹ́tà B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Àpò lẹ́tà B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Àpò lẹ́tà C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Àpò lẹ́tà C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Àpò lẹ́tà C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Àpò lẹ́tà C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Àpò lẹ́tà C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Àpò lẹ́tà C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Àpò lẹ́tà C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Àpò lẹ́tà C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Àpò lẹ́tà C7</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Àpò lẹ́tà DL</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Àpò lẹ́tà US 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Àpò lẹ́tà US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Àpò lẹ́tà US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Àpò lẹ́tà US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Àpò lẹ́tà US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Àpò lẹ́tà Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Àpò lẹ́tà Personal</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Àpò lẹ́tà Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Àpò lẹ́tà Chou 4</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Àpò lẹ́tà Invite</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Àpò lẹ́tà Italian</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Àpò lẹ́tà Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Àpò lẹ́tà Kaku 3</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Àpò lẹ́tà PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Àpò lẹ́tà PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Àpò lẹ́tà PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Àpò lẹ́tà PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Àpò lẹ́tà PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Àpò lẹ́tà PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Àpò lẹ́tà PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Àpò lẹ́tà PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Àpò lẹ́tà PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Àpò lẹ́tà PRC 10</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Àpò lẹ́tà You 4</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Fi gbogbo rẹ̀ pamọ́</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ṣí</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Bẹ́ẹ̀ ni</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Bẹ́ẹ̀ ni fún &amp;gbogbo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Bẹ́ẹ̀ &amp;kọ́</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Bẹ́ẹ̀ kọ́ &amp;fún gbogbo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Dá a dúró</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tún gbìyànjú</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Fojú fò ó</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Jù ú nù</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ìrànlọ́wọ́</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Lò ó</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tún un tò</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Dá ètò àkọ́kọ́ padà</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Tẹ̀ ẹ́ jáde</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Òsì sí ọ̀tún, òkè sí ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Òsì sí ọ̀tún, ìsàlẹ̀ sí òkè</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Ọ̀tún sí òsì, ìsàlẹ̀ sí òkè</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Ọ̀tún sí òsì, òkè sí ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ìsàlẹ̀ sí òkè, òsì sí ọ̀tún</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ìsàlẹ̀ sí òkè, ọ̀tún sí òsì</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Òkè sí ìsàlẹ̀, òsì sí ọ̀tún</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Òkè sí ìsàlẹ̀, ọ̀tún sí òsì</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Gbogbo ojú ìwé</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Ojú ìwé 1, 3, 5…</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Ojú ìwé 2, 4, 6…</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>Àṣà&amp;yàn &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tẹ̀ ẹ́ jáde</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>Àṣà&amp;yàn &lt;&lt;</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Àwọn ojú ìwé tí o kọ kò tọ̀nà</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>A kò kọ %1 bí ó ṣe yẹ. Jọ̀wọ́ lo ',' láti ya àwọn ojú ìwé àti àwọn ìpín sọ́tọ̀, '-' láti kọ ìpín kan (bí 3-7), kí o sì rí i dájú pé ìpín kankan kò wọnú òmíràn.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ètò ìtẹ̀wé ojú méjì takora</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Àwọn ètò ìtẹ̀wé ojú méjì takora. Ṣé o fẹ́ tún wọn ṣe?</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Tẹ̀ ẹ́ sínú fáìlì (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fáìlì lórí ẹ̀rọ yìí</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Kọ fáìlì PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Tẹ̀ ẹ́ sínú fáìlì...</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>Fódà ni %1.
Jọ̀wọ́ yan orúkọ fáìlì mìíràn.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>A kò lè kọ sínú fáìlì %1.
Jọ̀wọ́ yan orúkọ fáìlì mìíràn.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ti wà tẹ́lẹ̀.
Ṣé o fẹ́ kọ tuntun lé e lórí?</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>A kò lè lo 'Ojú ìwé lórí ìwé kọ̀ọ̀kan' àti 'Irú ojú ìwé' pọ̀.
Jọ̀wọ́ pa ọ̀kan nínú wọn.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Nọ́ńbà 'láti' kò lè ju nọ́ńbà 'dé' lọ.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Àwọn ànímọ́ ẹ̀rọ ìtẹ̀wé</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Àṣàyàn iṣẹ́ ìtẹ̀wé</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Ètò ojú ìwé takora</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Àwọn ètò ojú ìwé takora. Ṣé o fẹ́ tún wọn ṣe?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Ètò tó jinlẹ̀ takora</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Àwọn ètò tó jinlẹ̀ kan takora. Ṣé o fẹ́ tún wọn ṣe?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Ojú ìwé</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Ètò tó jinlẹ̀</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Àwọn ètò kan takora. Jọ̀wọ́ tún wọn ṣe.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Ẹ̀dà</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Ojú ìwé tí a ó tẹ̀</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tẹ̀ gbogbo rẹ̀</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Ojú ìwé láti</translation>
    </message>
    <message>
        <source>to</source>
        <translation>dé</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Ojú ìwé yìí</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Ohun tí o yàn</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ètò àbájáde</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Iye ẹ̀dà:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Tò wọ́n lẹ́sẹẹsẹ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Láti ẹ̀yìn wá</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Àṣàyàn</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Àwọ̀</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Aláwọ̀</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Dúdú àti funfun</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Irú ojú ìwé:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Àwọn ojú ìwé</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Kọ àwọn ojú ìwé tàbí ìpín, kí o fi kọ́mà yà wọ́n sọ́tọ̀. Ìpín ni nọ́ńbà méjì tí a fi '-' sáàárín wọn. Àpẹẹrẹ: 3,5-7,9 yóò tẹ̀ ojú ìwé 3, 5, 6, 7 àti 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Ìtẹ̀wé ojú méjì</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ojú kan ṣoṣo</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Ìsopọ̀ ní ẹ̀gbẹ́ gígùn</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Ìsopọ̀ ní ẹ̀gbẹ́ kúkúrú</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Ẹ̀rọ ìtẹ̀wé</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Orúkọ:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Àwọn à&amp;nímọ́</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ibi tí ó wà:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Àwòtẹ́lẹ̀</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Irú:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fáìlì àbájáde:</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Yí sí òsì</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Yí sí ọ̀tún</translation>
    </message>
</context>
</TS>
