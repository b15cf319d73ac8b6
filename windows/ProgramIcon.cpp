// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ProgramIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

constexpr std::array drawnSizes{16, 32, 48, 64, 128, 256};

QString pictureFile(int side) {
    return QStringLiteral(":/assets/quorvane-%1.png").arg(side);
}

// Serves each drawn size from its own picture, decoded on first use; Qt's own engine decodes
// every picture as soon as it is added.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap picture = drawn(closestDrawnSize(size));
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal)
            return picture;
        // The disabled and selected looks, as the style draws them for any icon.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), closestDrawnSize(size)});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : drawnSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    // The smallest drawn size that fills `size`, else the largest.
    static int closestDrawnSize(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        const auto* fitting = std::find_if(drawnSizes.begin(), drawnSizes.end(),
                                           [wanted](int side) { return side >= wanted; });
        return fitting == drawnSizes.end() ? drawnSizes.back() : *fitting;
    }

    QPixmap drawn(int side) {
        QPixmap& picture = decoded_[side];
        if (picture.isNull())
            picture.load(pictureFile(side));
        return picture;
    }

    QMap<int, QPixmap> decoded_;
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

QIcon smallProgramIcon() {
    return QIcon(QPixmap(pictureFile(drawnSizes.front())));
}

} // namespace quorvane
