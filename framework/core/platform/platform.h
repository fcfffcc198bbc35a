// Everything the framework and the program call of the platform.
#pragma once
#include "win_types.h"
#include "direct_draw.h"
#include "direct_sound.h"
#include "files.h"
#include "gdi.h"
#include "resources.h"
#include "utf8.h"
#include "window.h"
