/*
 * Registers one window test that always succeeds and checks nothing.
 */
#include "ShareUnt.h"
#include <gtest/gtest.h>

TEST(Window, Placeholder) { SUCCEED(); }
