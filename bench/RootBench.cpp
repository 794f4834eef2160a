#include "unit1/GeometricRoot.h"
#include <benchmark/benchmark.h>
