#pragma once

#include <QFrame>
#include <QSpacerItem>

// The parts the repair pages build their forms from: named frames, named layouts without
// spacing (and without margins unless given), and expanding spacers.
namespace DRFormParts {

QFrame* frameIn(QWidget* parent, const char* name);

template <typename Layout>
Layout* layoutOn(QWidget* w, const char* name, const QMargins& margins = {})
{
    auto* l = new Layout(w);
    l->setObjectName(QLatin1String(name));
    l->setSpacing(0);
    l->setContentsMargins(margins);
    return l;
}

QSpacerItem* vSpacer(int h = 20);
QSpacerItem* hSpacer(int w = 20);

} // namespace DRFormParts
