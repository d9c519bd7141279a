// The precompiled header of the test programs: the libraries' one and
// GoogleTest.
#pragma once

#include "Common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
