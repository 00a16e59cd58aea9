#pragma once
// A header that breaks the layout on purpose: game code never includes SDL.
#include <SDL.h>
