// Files the page fetches from its own site only when the game first asks for
// them (the word meanings: too large for the first visit). Elsewhere a file
// is simply there or not.
#pragma once

#include <string>

namespace kit {

enum class SiteFile {
    Absent,  // not there, and not coming
    Coming,  // asked for: there on a later frame, unless the fetch fails
    Present,
};

// Whether the file at `path` can be read. In the page the first ask starts
// fetching `siteName` (a name beside the page) into `path`; a fetch that
// failed (offline before the file was ever fetched) is tried again on an
// ask a while later. In a browser the page keeps the fetched file for
// offline play. Outside a page: Present or Absent, as the file is.
SiteFile siteFile(const std::string& path, const std::string& siteName);

}  // namespace kit
