#pragma once

// Where Qt finds its faces through fontconfig (Linux and the other Unix desktops), fontconfig starts when the first
// text is measured: it reads its configuration and its caches, and Qt then lists every face. This starts it
// instead, as fontconfig itself does, with two differences that took a quarter of the work before the first frame
// (120 to 91 million instructions on the interface's thread):
// - Faces in Type 1 format are left out, as Pango has done since 1.44. Debian 12 installs the URW faces (Nimbus Sans
//   for Helvetica among them) twice in Type 1 beside their OpenType originals: 70 of the 156 faces of the machine
//   this was measured on. Qt takes the first copy it meets, a Type 1 one, which is slow to open.
// - The configuration's templates (the described rules that configuration tools offer) are not read.
// Call it once, before any text is measured or drawn: later, Qt's list of faces would name some that fontconfig no
// longer offers. False, with nothing changed, where there is no fontconfig or where its own start is better left to
// it (no configuration file read, no cache folder).
bool configure_fonts();
