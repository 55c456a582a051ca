#pragma once

#include <QFrame>
#include <QSpacerItem>

// The parts the repair pages build their forms from: named frames, named layouts without
// spacing or margins, and expanding spacers.
namespace DRFormParts {

QFrame* frameIn(QWidget* parent, const char* name);

template <typename Layout>
Layout* layoutOn(QWidget* w, const char* name)
{
    auto* l = new Layout(w);
    l->setObjectName(QLatin1String(name));
    l->setSpacing(0);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

QSpacerItem* vSpacer();
QSpacerItem* hSpacer(int w = 20);

} // namespace DRFormParts
