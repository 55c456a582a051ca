#include "FrameworkLogging.h"

Q_LOGGING_CATEGORY(lcFrameworkResources, "corvane.framework.resources", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrameworkProduct, "corvane.framework.product", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrameworkUpdate, "corvane.framework.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrameworkInstance, "corvane.framework.instance", QtInfoMsg)
