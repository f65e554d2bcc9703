// Start-up loading: what start-up loads once and keeps (the two fonts and
// the four images), the settings and the first language, with the progress
// lines of the start-up trace.
#pragma once

#include "core/resources.h"

struct Session;

// Loads settings, fonts, images and the language resources, with the
// start-up trace. Returns 0.
int loadStartupResources(Session& session);
