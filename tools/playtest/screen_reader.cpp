#include "playtest/screen_reader.h"
