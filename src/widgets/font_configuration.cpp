#include "widgets/font_configuration.h"

#ifdef VANTREL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

namespace {

constexpr char WITHOUT_TYPE1[] = R"(<?xml version="1.0"?>
<fontconfig>
  <selectfont><rejectfont><pattern><patelt name="fontformat"><string>Type 1</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
)";

bool has_cache_folder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    const bool found = folders && FcStrListNext(folders);
    if (folders)
        FcStrListDone(folders);
    return found;
}

} // namespace

bool configure_fonts()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // The default file (or FONTCONFIG_FILE), as fontconfig's own start reads it, then the one rule more.
    const bool configured =
        FcConfigParseAndLoad(config, nullptr, FcTrue) && has_cache_folder(config) &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(WITHOUT_TYPE1), FcTrue) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds its own reference
    return configured;
}

#else

bool configure_fonts()
{
    return false;
}

#endif
