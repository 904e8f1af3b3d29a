<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pcm" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>We no know</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Print job</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>How the job go run</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>When e go print:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Payment info:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Which job go first:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Cover pages</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>For the end:</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>For the start:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Print am now now</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Hold am until you talk</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Day (06:00 reach 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Night (18:00 reach 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Second shift (16:00 reach 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Third shift (00:00 reach 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Weekend (Saturday reach Sunday)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Time wey you choose</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>No be secret</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Private</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Secret matter</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Big secret</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Show say na you</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Show say na you before you use %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Show say na you before you use %1 for %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Look inside:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Go front</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder for up</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Go the folder wey dey up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Make new folder</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Make one new folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List view</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Change am to list view</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Full details view</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Change am to full details view</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Side bar</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>List of places and the ones wey you mark</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Kind of file:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Find folder</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save am as</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open am</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choose am</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save am</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Show </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Change the &amp;name</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete am</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show the files wey &amp;hide</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New folder</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
We no see the folder.
Abeg check say the folder name correct.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 don dey before.
You wan put new one for im place?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
We no see the file.
Abeg check say the file name correct.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>Dem protect '%1' make nobody write inside.
You still wan delete am?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete am</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>You sure say you wan delete '%1'?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>We no fit delete the folder.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Places wey you visit last</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove am</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Last change</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save am</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close am</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Close am, no save</translation>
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
        <translation>Paper</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Paper size:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Where the paper dey come from:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>How the paper go stand</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stand up</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Lie down</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Lie down, upside down</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Stand up, upside down</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Space for the sides</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>space for top</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>space for left</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>space for right</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>space for bottom</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inches (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Points (pt)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Your own size</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>How the pages go arrange</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Page order:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Pages for one paper:</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Your own size (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Your own size (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Your own size (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Your own size (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Your own size (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Your own size (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Your own size</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Double postcard</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save am</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save all</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open am</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;all</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to all</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Stop am</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Leave am</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close am</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Throw am away</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Use am</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset am</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Bring back the first settings</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Left go right, top go down</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Left go right, down go top</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Right go left, down go top</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Right go left, top go down</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Down go top, left go right</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Down go top, right go left</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Top go down, left go right</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Top go down, right go left</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>All pages</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Odd pages (1, 3, 5…)</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Even pages (2, 4, 6…)</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Options &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print am</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Options &lt;&lt;</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>The pages wey you write no correct</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 no follow the correct way to write am. Abeg use ',' to separate pages and ranges, '-' to write one range (like 3-7), and make sure say no two ranges enter each other.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Two-side printing settings no agree</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Some two-side printing settings no agree with each other. You wan fix am?</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Print am to file (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>File for this computer</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Write PDF file</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Print am to file...</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 na folder.
Abeg choose another file name.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>We no fit write inside file %1.
Abeg choose another file name.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 don dey before.
You wan write new one on top am?</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>You no fit use 'Pages for one paper' and 'Which kind of pages' together.
Abeg off one of them.</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>The 'from' number no fit pass the 'to' number.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Printer settings</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Print job options</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Page settings no agree</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Some page settings no agree with each other. You wan fix am?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Advanced settings no agree</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Some advanced settings no agree with each other. You wan fix am?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Some settings no agree with each other. Abeg fix am.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Which pages to print</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Print all</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Pages from</translation>
    </message>
    <message>
        <source>to</source>
        <translation>reach</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>This page</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Wetin you select</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>How e go come out</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>How many copies:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Arrange the copies</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Start from the back</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Which kind of pages:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Write the pages or ranges, put comma between them. Range na two numbers wey get '-' for middle. Example: 3,5-7,9 go print pages 3, 5, 6, 7 and 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Print for two sides</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>One side only</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Join for the long side</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Join for the short side</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Where e dey:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>See am first</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Save am for &amp;file:</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Scroll go left</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scroll go right</translation>
    </message>
</context>
</TS>
