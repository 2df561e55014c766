#pragma once

#include <functional>

class QObject;
class QString;

// Installs the program's accessibility factory, which hands out accessible
// wrappers for the program's own widget classes. Called once by the entry
// function right after the application object exists (GUI thread).
void installAccessibleFactory();

// The hook through which a control (a slider) offers the text of its current
// value. It has no effect on this platform and keeps nothing; callers do not
// depend on it. GUI thread.
void setAccessibleValueDescriber(QObject *control, const std::function<QString()> &describer);
