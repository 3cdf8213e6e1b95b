#include "ShareUnt.h"
#include <gtest/gtest.h>

TEST(Frames, Placeholder) { SUCCEED(); }
