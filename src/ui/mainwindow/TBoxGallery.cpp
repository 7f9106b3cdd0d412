/*
 * Builds the two galleries of box types. AddToFrameList puts each type in the column of its GOST,
 * and GroupOf creates a column with a caption and a list the first time a GOST appears. It loads
 * the type's 64 and 32 px icons into FLargeImages and FSmallImages, stores their indices in item
 * roles, keeps a pointer to the box in FEntries, and rebuilds the small list from all columns.
 * Both lists report a choice through BoxChosen and the mouse through EntryHovered. Clear deletes
 * the columns and empties every list so that registration can start over.
 */
#include "TBoxGallery.h"

#include "TGalleryDelegate.h"
#include "model/NumberText.h"
#include "model/TBoxData.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Index of the loaded icon in images, or 0 when the file cannot be loaded.
int LoadIcon(const QString& path, int size, QList<QIcon>& images) {
    // A file that cannot be read gives index 0, which is also the first loaded icon. When nothing
    // has loaded yet, ImageAt turns index 0 into an empty icon.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return 0;
    // The picture is scaled to fit a size × size square with its proportions kept: a 128×64 image
    // at size 64 becomes 64×32.
    images.append(QIcon(QPixmap::fromImage(
        image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    return static_cast<int>(images.size()) - 1;
}

QIcon ImageAt(const QList<QIcon>& images, int index) {
    // An index out of range gives an empty icon instead of an out-of-bounds read.
    return index >= 0 && index < images.size() ? images.at(index) : QIcon();
}

} // namespace

TBoxGallery::TBoxGallery(QWidget* host, QListWidget* small, QObject* parent)
    : QObject(parent), FHost(host), FSmall(small) {
    // Each column is added to this layout with stretch 1, so the standards share the host's width
    // equally.
    FColumns = new QHBoxLayout(FHost);
    FColumns->setContentsMargins(0, 0, 0, 0);
    FColumns->setSpacing(12);
    FSmall->setIconSize(QSize(24, 24));
    // Qt emits itemEntered without a pressed button only while mouse tracking is on.
    FSmall->setMouseTracking(true);
    connect(FSmall, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit BoxChosen(item->data(kBIDRole).toString()); });
    connect(FSmall, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { Hover(item->data(kBIDRole).toString()); });
    FSmall->installEventFilter(this);
}

// Enter in the small gallery opens its chosen type, as a click does.
bool TBoxGallery::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FSmall && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed only when an item is current; any other key goes on to the list.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FSmall->currentItem()) {
            emit BoxChosen(FSmall->currentItem()->data(kBIDRole).toString());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TBoxGallery::FocusChosenEntry() {
    // The first group that has a current item gets the focus. Otherwise row 0 of the first group
    // is selected. With no groups nothing happens.
    for (QListWidget* group : FGroups) {
        if (group->currentItem()) {
            group->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!FGroups.isEmpty()) {
        FGroups.first()->setCurrentRow(0);
        FGroups.first()->setFocus(Qt::OtherFocusReason);
    }
}

void TBoxGallery::Hover(const QString& BID) {
    // The index is the position in FEntries, which is the order of AddToFrameList calls, and the
    // tip picture is the type's folder plus "/300.png".
    for (int i = 0; i < FEntries.size(); ++i) {
        if (FEntries.at(i)->RegInfo.BID == BID)
            emit EntryHovered(i, FEntries.at(i)->RegInfo.IconFilesPath + "/300.png");
    }
}

void TBoxGallery::Clear() {
    // Deleting the column widget also deletes its caption and list, and Qt drops the column from
    // the host layout.
    for (QListWidget* group : FGroups)
        delete group->parentWidget();
    FGroups.clear();
    FSmall->clear();
    FLargeImages.clear();
    FSmallImages.clear();
    FEntries.clear();
}

QStringList TBoxGallery::GroupCaptions() const {
    QStringList captions;
    for (QListWidget* group : FGroups)
        captions << group->property("GOST").toString();
    return captions;
}

QListWidget* TBoxGallery::GroupOf(const QString& GOST) {
    // Groups are found by their "GOST" property. A new GOST gets a new column, and its list's name
    // is numbered by position, so the third group is "ListViewBoxes2".
    for (QListWidget* group : FGroups) {
        if (group->property("GOST").toString() == GOST)
            return group;
    }
    auto* column = new QWidget(FHost);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new QLabel(GOST, column);
    caption->setObjectName(QStringLiteral("GalleryGroupCaption"));
    caption->setStyleSheet(QStringLiteral("color: #9c5b26; font-weight: bold; font-size: 11pt;"
                                          "border-bottom: 1px solid #dcd8d2; padding: 2px 0;"));
    layout->addWidget(caption);
    auto* list = new QListWidget(column);
    list->setObjectName(QStringLiteral("ListViewBoxes%1").arg(FGroups.size()));
    list->setProperty("GOST", GOST);
    // The delegate is parented to the list, which its sizeHint reads as the view whose width it
    // takes.
    list->setItemDelegate(new TGalleryDelegate(list));
    list->setIconSize(QSize(64, 64));
    list->setMouseTracking(true);
    // Adjust lays the items out again when the list is resized, which the width-dependent sizeHint
    // needs.
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(QFrame::NoFrame);
    list->setAttribute(Qt::WA_Hover);
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    layout->addWidget(list, 1);
    FColumns->addWidget(column, 1);
    // The large gallery opens a type on activation, while the small one opens it on a single
    // click.
    connect(list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit BoxChosen(item->data(kBIDRole).toString()); });
    connect(list, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { Hover(item->data(kBIDRole).toString()); });
    FGroups.append(list);
    return list;
}

void TBoxGallery::AddToFrameList(const TBoxData& box) {
    const TFrameRegisterRecord& info = box.RegInfo;
    auto* item = new QListWidgetItem(info.Name, GroupOf(info.GOST));
    item->setData(TGalleryDelegate::kWeightRole,
                  QStringLiteral("до ") + FloatToShort(info.MaxWeight) + QStringLiteral(" кг."));
    item->setData(TGalleryDelegate::kDescriptionRole, info.Desc);
    item->setData(kBIDRole, info.BID);
    item->setToolTip(info.Name + QStringLiteral(": ") + info.Desc);
    // Both icon indices are stored on the item; the small one is read back when CopyToSmallGallery
    // copies the entry.
    const int image = LoadIcon(info.IconFilesPath + "/64.ico", 64, FLargeImages);
    item->setData(kImageIndexRole, image);
    item->setIcon(ImageAt(FLargeImages, image));
    item->setData(kSmallImageIndexRole, LoadIcon(info.IconFilesPath + "/32.ico", 32, FSmallImages));
    // The gallery keeps a pointer to the box, not a copy.
    FEntries.append(&box);
    // The small list is rebuilt after every addition and follows column order, not registration
    // order. Types A (GOST X), B (Y) and C (X) give the small list A, C, B.
    CopyToSmallGallery();
}

void TBoxGallery::CopyToSmallGallery() {
    FSmall->clear();
    for (QListWidget* group : FGroups) {
        for (int i = 0; i < group->count(); ++i) {
            const QListWidgetItem* entry = group->item(i);
            auto* item = new QListWidgetItem(entry->text(), FSmall);
            item->setData(kBIDRole, entry->data(kBIDRole));
            item->setToolTip(entry->toolTip());
            item->setIcon(ImageAt(FSmallImages, entry->data(kSmallImageIndexRole).toInt()));
        }
    }
}

QListWidgetItem* TBoxGallery::EntryOf(const QString& BID) const {
    // Only the large gallery is searched, and the first item with the BID is returned.
    for (QListWidget* group : FGroups) {
        for (int i = 0; i < group->count(); ++i) {
            if (group->item(i)->data(kBIDRole).toString() == BID)
                return group->item(i);
        }
    }
    return nullptr;
}

int TBoxGallery::EntryCount() const {
    return static_cast<int>(FEntries.size());
}
