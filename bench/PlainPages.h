#pragma once

// The baseline for pages: as many plain Qt widgets of each kind, with the same captions, in the same cells of plain grids.

#include <QByteArray>
#include <QWidget>

/// Describes the widgets of the window's pages. It is bytes, so that a process that never builds the real pages can be given it.
QByteArray describePages(const QWidget& window);

/// Builds the plain pages as children of `window`.
void buildPlainPages(const QByteArray& description, QWidget& window);
