#pragma once

// Installs the program's accessibility factory, which hands out accessible
// wrappers for the program's own widget classes. Called once by the entry
// function right after the application object exists (GUI thread).
void installAccessibleFactory();
