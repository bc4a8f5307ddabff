/*
 * Returns the Qt resource paths of the three form pictures, each a fixed string.
 */
#include "data/formpictures.h"

namespace formpictures {

QString imgWybEkspl()
{
    return QStringLiteral(":/pictures/ImgWybEkspl.jpg");
}

QString image3()
{
    return QStringLiteral(":/pictures/Image3.jpg");
}

QString image2()
{
    return QStringLiteral(":/pictures/Image2.jpg");
}

} // namespace formpictures
