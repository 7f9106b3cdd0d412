#include "TBoxGallery.h"

#include "model/NumberText.h"
#include "model/TBoxData.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QListWidget>
#include <QPixmap>
#include <QTreeWidget>

namespace {

// Index of the loaded icon in images, or 0 when the file cannot be loaded.
int LoadIcon(const QString& path, int size, QList<QIcon>& images) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return 0;
    images.append(QIcon(QPixmap::fromImage(
        image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    return static_cast<int>(images.size()) - 1;
}

QIcon ImageAt(const QList<QIcon>& images, int index) {
    return index >= 0 && index < images.size() ? images.at(index) : QIcon();
}

} // namespace

TBoxGallery::TBoxGallery(QTreeWidget* large, QListWidget* small, QObject* parent)
    : QObject(parent), FLarge(large), FSmall(small) {
    FLarge->setColumnCount(3);
    FLarge->setHeaderHidden(true);
    FLarge->setIconSize(QSize(64, 64));
    FLarge->setRootIsDecorated(false);
    FLarge->setItemsExpandable(false);
    FLarge->setMouseTracking(true);
    FLarge->setUniformRowHeights(false);
    FLarge->header()->setStretchLastSection(true);
    FLarge->setColumnWidth(0, 220);
    FLarge->setColumnWidth(1, 110);
    FSmall->setIconSize(QSize(24, 24));
    FSmall->setMouseTracking(true);

    connect(FLarge, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString bid = item->data(0, kBIDRole).toString();
        if (!bid.isEmpty())
            emit BoxChosen(bid);
    });
    connect(FSmall, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit BoxChosen(item->data(kBIDRole).toString()); });
    auto hover = [this](const QString& bid) {
        for (int i = 0; i < FEntries.size(); ++i) {
            if (FEntries.at(i)->RegInfo.BID == bid)
                emit EntryHovered(i, FEntries.at(i)->RegInfo.IconFilesPath + "/300.png");
        }
    };
    connect(FLarge, &QTreeWidget::itemEntered, this,
            [hover](QTreeWidgetItem* item) { hover(item->data(0, kBIDRole).toString()); });
    connect(FSmall, &QListWidget::itemEntered, this,
            [hover](QListWidgetItem* item) { hover(item->data(kBIDRole).toString()); });
}

void TBoxGallery::Clear() {
    FLarge->clear();
    FSmall->clear();
    FLargeImages.clear();
    FSmallImages.clear();
    FEntries.clear();
}

QTreeWidgetItem* TBoxGallery::GroupOf(const QString& GOST) {
    for (int i = 0; i < FLarge->topLevelItemCount(); ++i) {
        if (FLarge->topLevelItem(i)->text(0) == GOST)
            return FLarge->topLevelItem(i);
    }
    auto* group = new QTreeWidgetItem(FLarge, {GOST});
    group->setFirstColumnSpanned(true);
    group->setFlags(Qt::ItemIsEnabled);
    QFont f = FLarge->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 1);
    group->setFont(0, f);
    group->setForeground(0, QColor(0x9C, 0x5B, 0x26));
    group->setExpanded(true);
    return group;
}

void TBoxGallery::AddToFrameList(const TBoxData& box) {
    const TFrameRegisterRecord& info = box.RegInfo;
    auto* item = new QTreeWidgetItem(
        GroupOf(info.GOST),
        {info.Name, QStringLiteral("до ") + FloatToShort(info.MaxWeight) + QStringLiteral(" кг."),
         info.Desc});
    item->setData(0, kBIDRole, info.BID);
    item->setToolTip(2, info.Desc);
    const int image = LoadIcon(info.IconFilesPath + "/64.ico", 64, FLargeImages);
    item->setData(0, kImageIndexRole, image);
    item->setIcon(0, ImageAt(FLargeImages, image));
    item->setData(0, kSmallImageIndexRole,
                  LoadIcon(info.IconFilesPath + "/32.ico", 32, FSmallImages));
    FEntries.append(&box);
    FLarge->expandAll();
    CopyToSmallGallery();
}

void TBoxGallery::CopyToSmallGallery() {
    FSmall->clear();
    int index = 0;
    for (int g = 0; g < FLarge->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = FLarge->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i, ++index) {
            QTreeWidgetItem* entry = group->child(i);
            auto* item = new QListWidgetItem(entry->text(0), FSmall);
            const QString bid = entry->data(0, kBIDRole).toString();
            item->setData(kBIDRole, bid);
            item->setToolTip(entry->text(2));
            const int image = entry->data(0, kSmallImageIndexRole).toInt();
            item->setIcon(ImageAt(FSmallImages, image));
        }
    }
}

QTreeWidgetItem* TBoxGallery::EntryOf(const QString& BID) const {
    for (int g = 0; g < FLarge->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = FLarge->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            if (group->child(i)->data(0, kBIDRole).toString() == BID)
                return group->child(i);
        }
    }
    return nullptr;
}

int TBoxGallery::EntryCount() const {
    return static_cast<int>(FEntries.size());
}
