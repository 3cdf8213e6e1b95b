#pragma once
// Small readers of the window's state for the tests.
#include "ParamterFrm.h"
#include <QStringList>
#include <vector>

inline QStringList itemsOf(const DropDownList* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->itemText(i);
    return result;
}

// Decimal texts from first to last.
inline QStringList decimals(int first, int last, int step = 1)
{
    QStringList result;
    for (int n = first; n <= last; n += step)
        result << QString::number(n);
    return result;
}

// The direct children of a container that are not hidden (their own flag).
inline std::vector<QWidget*> shownChildren(const QWidget* container)
{
    std::vector<QWidget*> result;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            result.push_back(child);
    return result;
}
