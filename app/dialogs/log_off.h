// The library's log is off before any of the program's static framework objects is built
// (their constructors write to it). An inline variable is initialised before every static
// defined after it in each file that includes this header, so such files include it first.
#pragma once
#include "core/log.h"

inline tf_LOG_Set_struct logOff(0);
