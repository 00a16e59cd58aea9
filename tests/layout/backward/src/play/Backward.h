#pragma once
// A header that breaks the folder order on purpose: play stands below screen.
#include "screen/UIManager.h"
