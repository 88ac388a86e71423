// The animated start-up banner: a bar of blocks from which each block of the word rises
// to its place, wiping the bar behind it.
#pragma once

#include "console/console.h"

void ShowBanner(Console& con);
