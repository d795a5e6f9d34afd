#include "NumberedMark.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

void drawNumberedMark(QPainter &painter, QPointF centre, const NumberedMark &mark,
                      const QFont &font, qreal size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, size));
    painter.setBrush(mark.colour);
    painter.drawEllipse(centre, 3 * size, 3 * size);
    QFont bold = font;
    bold.setBold(true);
    QPainterPath text;
    text.addText(centre + QPointF(4, -4) * size, bold, QString::number(mark.number));
    painter.setPen(QPen(Qt::black, 3 * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark.colour);
    painter.drawPath(text);
    painter.restore();
}
