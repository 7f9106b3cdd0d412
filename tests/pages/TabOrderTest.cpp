// Tab on every family page walks its fields in reading order: group after group as the page
// shows them, and within a group line by line, left to right; no field is left out.
#include "PageFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QTest>

namespace {

class TabOrderTest : public PageFixture {};

// The outermost group box holding w on page, or the page itself for a field outside any.
QWidget* GroupOf(QWidget* w, QWidget* page) {
    QWidget* group = page;
    for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget()) {
        if (qobject_cast<QGroupBox*>(p))
            group = p;
    }
    return group;
}

QString Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (QWidget* w : widgets)
        names << w->objectName();
    return names.join(QStringLiteral(" → "));
}

// The fields Tab reaches from first until the focus leaves the page or comes round again.
QList<QWidget*> TabWalk(QWidget* page, QWidget* first) {
    QList<QWidget*> walk;
    first->setFocus(Qt::TabFocusReason);
    QWidget* w = QApplication::focusWidget();
    while (w && page->isAncestorOf(w) && !walk.contains(w) && walk.size() < 300) {
        walk << w;
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    return walk;
}

// Whether b comes after a in reading order within one group: on a lower line, or on the
// same line further right.
bool ReadsAfter(QWidget* a, QWidget* b) {
    const QRect ra(a->mapTo(a->window(), QPoint(0, 0)), a->size());
    const QRect rb(b->mapTo(b->window(), QPoint(0, 0)), b->size());
    const bool sameLine = rb.top() < ra.bottom() && ra.top() < rb.bottom() &&
                          qAbs(ra.center().y() - rb.center().y()) < qMin(ra.height(), rb.height());
    return sameLine ? rb.left() >= ra.right() : rb.center().y() > ra.center().y();
}

TEST_F(TabOrderTest, EveryFamilyPageIsWalkedInReadingOrder) {
    OpenWindow();
    const QStringList i1Groups = {
        "GroupBoxPI1Sizes",    "GroupBoxPI1Order",  "GroupBoxPI1Materials", "GroupBoxPI1Belts",
        "GroupBoxPI1Comments", "GroupBoxPI1Extras", "GroupBoxPI1Bracing"};
    const QStringList i2Groups = {"GroupBoxPI2Sizes",    "GroupBoxPI2Boards", "GroupBoxPI2Cover",
                                  "GroupBoxPI2Comments", "GroupBoxPI2Belts",  "GroupBoxPI2Extras",
                                  "GroupBoxPI2Order",    "TabSheetPackI2"};
    const QStringList i4Groups = {"GroupBoxPI4Sizes", "GroupBoxPI4Materials", "GroupBoxPI4Belts",
                                  "GroupBoxPI4Extras", "TabSheetPackI4"};
    // Each type of a family shows its own fields on the family's page.
    const struct {
        const char* bid;
        const char* page;
        const char* first;
        const QStringList& groups; // in reading order; the page's name for fields outside
    } pages[] = {
        {"I-1", "TabSheetPackI1", "SpinEditL", i1Groups},
        {"I-4", "TabSheetPackI1", "SpinEditL", i1Groups},
        {"II-1", "TabSheetPackI2", "EditPI2L", i2Groups},
        {"VI", "TabSheetPackI2", "EditPI2L", i2Groups},
        {"VIII-1", "TabSheetPackI4", "EditPI4L", i4Groups},
        {"VIII-2", "TabSheetPackI4", "EditPI4L", i4Groups},
        {"VII-1", "TabSheetPackI4", "EditPI4L", i4Groups},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.bid);
        OpenType(p.bid);
        QWidget* page = Control<QWidget>(p.page);
        const QList<QWidget*> walk = TabWalk(page, Control<QWidget>(p.first));
        SCOPED_TRACE(Names(walk).toStdString());

        for (QWidget* field : page->findChildren<QWidget*>()) {
            if (field->isVisible() && field->isEnabled() && (field->focusPolicy() & Qt::TabFocus) &&
                !field->focusProxy()) {
                EXPECT_TRUE(walk.contains(field))
                    << "Tab never reaches " << field->objectName().toStdString();
            }
        }
        int groupRank = 0;
        for (int i = 0; i < walk.size(); ++i) {
            const QString group = GroupOf(walk[i], page)->objectName();
            const int rank = static_cast<int>(p.groups.indexOf(group));
            ASSERT_GE(rank, 0) << group.toStdString() << " is not in the reading order";
            EXPECT_GE(rank, groupRank)
                << walk[i]->objectName().toStdString() << " goes back to " << group.toStdString();
            if (i > 0 && rank == groupRank &&
                GroupOf(walk[i - 1], page) == GroupOf(walk[i], page)) {
                EXPECT_TRUE(ReadsAfter(walk[i - 1], walk[i]))
                    << walk[i - 1]->objectName().toStdString() << " → "
                    << walk[i]->objectName().toStdString();
            }
            groupRank = qMax(groupRank, rank);
        }
    }
}

} // namespace
