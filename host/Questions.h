#pragma once

#include <framework/Dialogs.h>

class HostError;
class QWidget;

/// Tells of a bad file or a failed save in a box of its own, asked afresh.
void showError(QWidget* parent, const HostError& error);
