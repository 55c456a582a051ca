#include "repair/pages/DRFormParts.h"

namespace DRFormParts {

QFrame* frameIn(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

QSpacerItem* vSpacer(int h) { return new QSpacerItem(20, h, QSizePolicy::Minimum, QSizePolicy::Expanding); }

QSpacerItem* hSpacer(int w) { return new QSpacerItem(w, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

} // namespace DRFormParts
