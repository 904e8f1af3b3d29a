<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ig" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Draịvụ</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folda</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Ụzọ mkpirisi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Amaghị</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Faịlụ</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Ọrụ mbipụta</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Njikwa ọrụ mbipụta</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Oge mbipụta:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Ozi ịkwụ ụgwọ:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Mkpa ọrụ:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Ibe mkpuchi</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Na njedebe:</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Na mmalite:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Bipụta ozugbo</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Jide ya ruo mgbe i kwuru</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Ehihie (06:00 ruo 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Abalị (18:00 ruo 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Oge ọrụ nke abụọ (16:00 ruo 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Oge ọrụ nke atọ (00:00 ruo 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Ngwụsị izu (Satọde ruo Sọnde)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Oge a kapịrị ọnụ</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Nkịtị</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Ọ bụghị nzuzo</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Nke onwe</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Ekewara dị ka nzuzo</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Nzuzo</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Nzuzo kachasị</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Achọrọ nkwenye</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Achọrọ nkwenye iji %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Achọrọ nkwenye iji %1 na %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Aha onye ọrụ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Okwuntughe:</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Lee n'ime:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Laghachi azụ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>N'ihu</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gaa n'ihu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folda dị elu</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gaa na folda dị elu</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Mepụta folda ọhụrụ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Mepụta otu folda ọhụrụ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Nlele ndepụta</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Gbanwee gaa na nlele ndepụta</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Nlele zuru ezu</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Gbanwee gaa na nlele zuru ezu</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Ogwe akụkụ</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Ndepụta ebe na ebe ndị i debere akara</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faịlụ</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ụdị faịlụ:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Chọta folda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mepee faịlụ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Chekwaa dị ka</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folda:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Aha faịlụ:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Mepee</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Họrọ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Chekwaa</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faịlụ niile (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Gosi </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Gbanwee aha</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hichapụ</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Gosi faịlụ ndị e &amp;zoro ezo</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Folda ọhụrụ</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faịlụ niile (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Folda</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Achọtaghị folda ahụ.
Biko lelee na aha folda i nyere ziri ezi.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 dị adị.
Ị chọrọ iji nke ọhụrụ dochie ya?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Achọtaghị faịlụ ahụ.
Biko lelee na aha faịlụ i nyere ziri ezi.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>E chebere '%1' ka onye ọ bụla ghara ide na ya.
Ị ka chọrọ ihichapụ ya?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folda ọhụrụ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Ị ji n'aka na ị chọrọ ihichapụ '%1'?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Enweghị ike ihichapụ folda ahụ.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ebe ndị i gara na nso nso a</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Wepụ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Aha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Nha</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Ụdị</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ụbọchị mgbanwe</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kọmputa</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>Ọ &amp;dị mma</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Chekwaa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Kagbuo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Mechie</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Mechie na-echekwaghị</translation>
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
        <translation>Mpempe akwụkwọ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Nha akwụkwọ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Obosara:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ogologo:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Ebe akwụkwọ si:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Otú akwụkwọ si guzo</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kwụ ọtọ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Dina ala</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Dina ala, tụgharịa</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Kwụ ọtọ, tụgharịa</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Oke akwụkwọ</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>oke elu</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>oke aka ekpe</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>oke aka nri</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>oke ala</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimita (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inchi (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pọịntị (pt)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nha nke gị</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Nhazi ibe</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Usoro ibe:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Ibe n'otu mpempe akwụkwọ:</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Nha nke gị (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Nha nke gị (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Nha nke gị (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Nha nke gị (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Nha nke gị (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Nha nke gị (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nha nke gị</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Kaadị ozi</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Kaadị ozi okpukpu abụọ</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Envelọpụ B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Envelọpụ B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Envelọpụ B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Envelọpụ C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Envelọpụ C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Envelọpụ C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Envelọpụ C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Envelọpụ C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Envelọpụ C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Envelọpụ C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Envelọpụ C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Envelọpụ C7</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Envelọpụ DL</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Envelọpụ US 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Envelọpụ US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Envelọpụ US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Envelọpụ US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Envelọpụ US 14</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Envelọpụ Monarch</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Envelọpụ Personal</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Envelọpụ Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Envelọpụ Chou 4</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Envelọpụ Invite</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Envelọpụ Italian</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Envelọpụ Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Envelọpụ Kaku 3</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Envelọpụ PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Envelọpụ PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Envelọpụ PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Envelọpụ PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Envelọpụ PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Envelọpụ PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Envelọpụ PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Envelọpụ PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Envelọpụ PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Envelọpụ PRC 10</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Envelọpụ You 4</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Chekwaa ha niile</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mepee</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ee</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ee maka ha &amp;niile</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Mba</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Mba maka &amp;ha niile</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Kwụsị</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Nwaa ọzọ</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Leghara ya anya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tufuo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Enyemaka</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tinye</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Weghachi ntọala mbụ</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Bipụta</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Aka ekpe gaa aka nri, elu gaa ala</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Aka ekpe gaa aka nri, ala gaa elu</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Aka nri gaa aka ekpe, ala gaa elu</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Aka nri gaa aka ekpe, elu gaa ala</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ala gaa elu, aka ekpe gaa aka nri</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ala gaa elu, aka nri gaa aka ekpe</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Elu gaa ala, aka ekpe gaa aka nri</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Elu gaa ala, aka nri gaa aka ekpe</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Ibe niile</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Ibe 1, 3, 5…</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Ibe 2, 4, 6…</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>N&amp;họrọ &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Bipụta</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>N&amp;họrọ &lt;&lt;</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Ibe i dere ezighị ezi</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>E deghị %1 n'usoro kwesịrị ekwesị. Biko jiri ',' kewaa ibe na usoro ibe, jiri '-' dee otu usoro ibe (dịka 3-7), ma hụ na usoro ibe abụọ adịghị abanye n'ime ibe ha.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ntọala mbipụta akụkụ abụọ na-emegiderịta onwe ha</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Ụfọdụ ntọala mbipụta akụkụ abụọ na-emegiderịta onwe ha. Ị chọrọ idozi ha?</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Bipụta na faịlụ (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Faịlụ dị na kọmputa a</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Dee faịlụ PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Bipụta na faịlụ...</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 bụ folda.
Biko họrọ aha faịlụ ọzọ.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Enweghị ike ide na faịlụ %1.
Biko họrọ aha faịlụ ọzọ.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 dị adị.
Ị chọrọ ide nke ọhụrụ n'elu ya?</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>Enweghị ike iji 'Ibe n'otu mpempe akwụkwọ' na 'Ụdị ibe' ọnụ.
Biko gbanyụọ otu n'ime ha.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Ọnụọgụ 'site na' enweghị ike ịkarị ọnụọgụ 'ruo'.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Njirimara igwe mbipụta</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Nhọrọ ọrụ mbipụta</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Nhazi ibe na-emegiderịta onwe ha</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Ụfọdụ nhọrọ nhazi ibe na-emegiderịta onwe ha. Ị chọrọ idozi ha?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Nhọrọ ndị ọzọ na-emegiderịta onwe ha</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Ụfọdụ nhọrọ ndị ọzọ na-emegiderịta onwe ha. Ị chọrọ idozi ha?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Ibe</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Nhọrọ ndị ọzọ</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Ụfọdụ nhọrọ na-emegiderịta onwe ha. Biko dozie ha.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Oyiri</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Ibe a ga-ebipụta</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Bipụta ha niile</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Ibe site na</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ruo</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Ibe a</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Ihe i họrọ</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ntọala mmepụta</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Ọnụọgụ oyiri:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Hazie ha n'usoro</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Malite n'azụ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Nhọrọ</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Agba</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Nwere agba</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Oji na ọcha</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Ụdị ibe:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Ibe</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Dee ibe ma ọ bụ usoro ibe, jiri rịkọm kewaa ha. Usoro ibe bụ ọnụọgụ abụọ nwere '-' n'etiti ha. Dịka: 3,5-7,9 ga-ebipụta ibe 3, 5, 6, 7 na 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Mbipụta akụkụ abụọ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naanị otu akụkụ</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Njikọ n'akụkụ ogologo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Njikọ n'akụkụ mkpụmkpụ</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Igwe mbipụta</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Aha:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Njirimara</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ebe ọ dị:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Nlele mbụ</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Ụdị:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Faịlụ mmepụta:</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Kpụgharịa gaa aka ekpe</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Kpụgharịa gaa aka nri</translation>
    </message>
</context>
</TS>
