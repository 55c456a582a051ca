#pragma once

#include <QtCore/qglobal.h>

// Marks what the Framework shared library exports to Corvane and Bellwick.
#if defined(FRAMEWORK_BUILD_LIBRARY)
#define FRAMEWORK_EXPORT Q_DECL_EXPORT
#else
#define FRAMEWORK_EXPORT Q_DECL_IMPORT
#endif
