// The gallery of box types: the large list of the start page ("Главная"), entries
// grouped by standard with caption, load limit and description, and its small copy on
// the menu page "Начать". Icons come from each type's folder; an icon that cannot be
// loaded gives the entry image 0.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class TBoxData;

class TBoxGallery : public QObject {
    Q_OBJECT
public:
    static constexpr int kImageIndexRole = Qt::UserRole + 1;
    static constexpr int kBIDRole = Qt::UserRole + 2;
    static constexpr int kSmallImageIndexRole = Qt::UserRole + 3;

    TBoxGallery(QTreeWidget* large, QListWidget* small, QObject* parent = nullptr);

    void Clear();
    void AddToFrameList(const TBoxData& box);

    // The entry of a BID in the large list, or null.
    QTreeWidgetItem* EntryOf(const QString& BID) const;
    int EntryCount() const;

signals:
    // An entry was chosen (double click in the large list, click in the small one).
    void BoxChosen(const QString& BID);
    // The mouse is over entry index (registration order) whose tip picture is picturePath.
    void EntryHovered(int index, const QString& picturePath);

private:
    void CopyToSmallGallery();
    QTreeWidgetItem* GroupOf(const QString& GOST);

    QTreeWidget* FLarge;
    QListWidget* FSmall;
    QList<QIcon> FLargeImages;
    QList<QIcon> FSmallImages;
    QList<const TBoxData*> FEntries;
};
