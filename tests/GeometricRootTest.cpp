#include "unit1/GeometricRoot.h"
#include <gtest/gtest.h>
TEST(GeometricRoot, Four) { std::int32_t c; EXPECT_EQ(GeometricRoot(4, c), 2); EXPECT_EQ(c, 6); }
