// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The path of a probe program, built beside the benchmark.
inline QString probePath(const QString& name) {
    return QCoreApplication::applicationDirPath() + u'/' + name;
}
