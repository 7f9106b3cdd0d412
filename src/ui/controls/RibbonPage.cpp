/*
 * Lays out a ribbon page's groups in one horizontal row, with a plain vertical line before every
 * group after the first. Finish adds the trailing stretch, so it belongs after the last AddGroup;
 * a group added later would sit right of the stretch.
 */
#include "RibbonPage.h"

#include "RibbonGroup.h"

#include <QFrame>
#include <QHBoxLayout>

RibbonPage::RibbonPage(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    FLayout = new QHBoxLayout(this);
    FLayout->setContentsMargins(4, 2, 4, 2);
    FLayout->setSpacing(2);
}

RibbonGroup* RibbonPage::AddGroup(const QString& caption) {
    // The post-increment lets the first call see 0, so no line precedes the first group.
    if (FGroups++ > 0) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("RibbonSeparator"));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        FLayout->addWidget(line);
    }
    auto* group = new RibbonGroup(caption, this);
    FLayout->addWidget(group);
    return group;
}

void RibbonPage::Finish() {
    FLayout->addStretch(1);
}
