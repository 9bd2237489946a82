#include "picture.h"

TPicture::TPicture() {
    m_bitmap.OnChange = [this] {
        if (OnChange) OnChange();
    };
}
