// The window tests' common headers, compiled once for each test program.
#pragma once

#include "core/qt/precompiled_widgets.h"
#include "tests/support/precompiled.h"

#include <QTest>
