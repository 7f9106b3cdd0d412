// The gallery of box types: on the start page ("Главная") one column per standard with
// its entries (icon, caption, load limit "до N кг." and description), and its small copy
// on the menu page "Начать". Icons come from each type's folder; an icon that cannot be
// loaded gives the entry image 0.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QWidget;
class TBoxData;

class TBoxGallery : public QObject {
    Q_OBJECT
public:
    static constexpr int kImageIndexRole = Qt::UserRole + 1;
    static constexpr int kBIDRole = Qt::UserRole + 2;
    static constexpr int kSmallImageIndexRole = Qt::UserRole + 3;

    // host receives the group columns; small is the menu page's list.
    TBoxGallery(QWidget* host, QListWidget* small, QObject* parent = nullptr);

    void Clear();
    void AddToFrameList(const TBoxData& box);

    // The entry of a BID in the start page's gallery, or null.
    QListWidgetItem* EntryOf(const QString& BID) const;
    int EntryCount() const;
    // The group lists in order, and their captions (the standards).
    const QList<QListWidget*>& Groups() const { return FGroups; }
    QStringList GroupCaptions() const;
    // Gives the keyboard to the group holding the chosen entry (the first entry when none is
    // chosen), so that arrows choose a type and Enter opens it.
    void FocusChosenEntry();

signals:
    // An entry was chosen (double click or Enter in the large gallery, click in the small one).
    void BoxChosen(const QString& BID);
    // The mouse is over entry index (registration order) whose tip picture is picturePath.
    void EntryHovered(int index, const QString& picturePath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CopyToSmallGallery();
    QListWidget* GroupOf(const QString& GOST);
    void Hover(const QString& BID);

    QWidget* FHost;
    QHBoxLayout* FColumns;
    QListWidget* FSmall;
    QList<QListWidget*> FGroups;
    QList<QIcon> FLargeImages;
    QList<QIcon> FSmallImages;
    QList<const TBoxData*> FEntries;
};
