#pragma once
// The program's icon, drawn at run time: a dark tile with a falling block pair above a stack.
#include <QIcon>

QIcon AppIcon();
