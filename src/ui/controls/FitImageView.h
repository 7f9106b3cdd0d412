// A picture shown whole in whatever room it gets: scaled smoothly to fit, its proportions
// kept, centred on a plain background. The family pages show their two-view drawing in it.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class FitImageView : public QWidget {
    Q_OBJECT
public:
    explicit FitImageView(const QString& objectName, QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    // The text shown, small and grey, while there is no picture.
    void SetPlaceholder(const QString& text);
    // The picture at its own size (what a snapshot saves).
    const QImage& Image() const { return FImage; }
    // Where the picture is drawn inside the widget (empty without a picture).
    QRect ImageRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage FImage;
    QString FPlaceholder;
    QPixmap FScaled; // FImage at the size of ImageRect(), made when first painted
};
