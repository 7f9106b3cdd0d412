// One menu page of the ribbon: groups side by side, separated by thin vertical lines.
#pragma once

#include <QWidget>

class QHBoxLayout;
class RibbonGroup;

class RibbonPage : public QWidget {
    Q_OBJECT
public:
    explicit RibbonPage(const QString& objectName, QWidget* parent = nullptr);

    RibbonGroup* AddGroup(const QString& caption);
    // Closes the page: the groups keep to the left.
    void Finish();

private:
    QHBoxLayout* FLayout;
    int FGroups = 0;
};
