/*
 * Finds a text by linear search through SameText, which folds only ASCII letters.
 */
#include "classes.h"

#include "sysutils.h"

int TStringList::IndexOf(const std::string& text) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (SameText(m_items[i], text)) return static_cast<int>(i);
    return -1;
}
