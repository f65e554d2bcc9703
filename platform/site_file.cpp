#include "platform/site_file.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <filesystem>
#endif

namespace {

#ifdef __EMSCRIPTEN__
// 2 there, 1 on its way, 0 neither (node, or a page that fetches nothing).
// clang-format off
EM_JS(int, webSiteFile, (const char* path, const char* siteName), {
    if (typeof Lexitura === 'undefined' || !Lexitura.siteFile) return 0;
    return Lexitura.siteFile(UTF8ToString(path), UTF8ToString(siteName));
});
// clang-format on
#endif

}  // namespace

namespace kit {

SiteFile siteFile(const std::string& path, const std::string& siteName) {
#ifdef __EMSCRIPTEN__
    const int state = webSiteFile(path.c_str(), siteName.c_str());
    return state == 2 ? SiteFile::Present : state == 1 ? SiteFile::Coming : SiteFile::Absent;
#else
    (void)siteName;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? SiteFile::Present : SiteFile::Absent;
#endif
}

}  // namespace kit
