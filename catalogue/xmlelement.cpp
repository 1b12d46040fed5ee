/*
 * Wraps one element of a Qt DOM tree together with the document that owns it, so children,
 * siblings and text can be read and added without the caller holding the document. QDom classes
 * are shared handles, so every XmlElement derived from another points into the same tree; a change
 * made through one is seen by all of them and written by save. An empty XmlElement means "not
 * found", and lookups on it give further empty ones.
 */
#include "catalogue/xmlelement.h"

#include "catalogue/checkedwriter.h"

#include <QDomText>
#include <QFile>
#include <QTextStream>

XmlElement::XmlElement(const QDomDocument &document, const QDomElement &element)
    : m_document(document)
    , m_element(element)
{
}

bool XmlElement::load(const QString &path)
{
    if (path.isNull())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QDomDocument document;
    // A damaged file is not an error here: its readers simply find less in it.
    document.setContent(&file);
    // The document is replaced even when parsing failed, so a damaged file leaves an empty
    // document whose root element is null.
    m_document = document;
    m_element = m_document.documentElement();
    return true;
}

bool XmlElement::save(const QString &path) const
{
    // Made whole in memory and swapped in by the checked writer: a failed
    // write leaves the old file intact.
    QByteArray bytes;
    {
        // The stream is scoped so that its destruction flushes everything into bytes before they
        // are written.
        QTextStream stream(&bytes);
        stream.setCodec("GB2312");
        m_document.save(stream, 0);
    }
    return CheckedWriter::write(path, bytes, nullptr);
}

void XmlElement::newDocument(const QString &rootName)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    QDomElement root = document.createElement(rootName);
    document.appendChild(root);
    m_document = document;
    m_element = root;
}

int XmlElement::childElementCount() const
{
    int count = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ++count;
    return count;
}

XmlElement XmlElement::childElement(int index) const
{
    if (index < 0)
        return XmlElement();
    // Steps forward index times. An index past the last child reaches a null element and gives an
    // empty result: index 3 with two children is an example.
    QDomElement child = m_element.firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    if (child.isNull())
        return XmlElement();
    return XmlElement(m_document, child);
}

XmlElement XmlElement::nextSiblingElement() const
{
    const QDomElement sibling = m_element.nextSiblingElement();
    if (sibling.isNull())
        return XmlElement();
    return XmlElement(m_document, sibling);
}

XmlElement XmlElement::firstDescendant(const QString &tagName) const
{
    if (m_element.isNull())
        return XmlElement();
    // Depth-first in document order; stops at the first hit instead of
    // collecting the whole subtree as elementsByTagName() would.
    QDomElement current = m_element.firstChildElement();
    // Goes down to a first child when there is one. Otherwise it climbs until an ancestor has a
    // next sibling, stopping at m_element so the search never leaves its subtree. For
    // <m><a><b/></a><c/></m> and tag "c", the search visits a, then b. Because b has neither a
    // child nor a sibling, up moves to a, and a's sibling c is found.
    while (!current.isNull()) {
        if (current.tagName() == tagName)
            return XmlElement(m_document, current);
        QDomElement next = current.firstChildElement();
        if (next.isNull()) {
            QDomElement up = current;
            while (next.isNull() && up != m_element) {
                next = up.nextSiblingElement();
                if (next.isNull())
                    up = up.parentNode().toElement();
            }
        }
        current = next;
    }
    return XmlElement();
}

XmlElement XmlElement::appendChildElement(const QString &tagName)
{
    if (m_element.isNull())
        return XmlElement();
    QDomElement child = m_document.createElement(tagName);
    m_element.appendChild(child);
    return XmlElement(m_document, child);
}

QString XmlElement::text() const
{
    // Only the first text node counts: for <e>ab<x/>cd</e> the result is "ab", and an element with
    // no text gives a null string.
    for (QDomNode node = m_element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            return node.toText().data();
    }
    return QString();
}

void XmlElement::setText(const QString &text)
{
    if (m_element.isNull())
        return;
    // Overwrites the first text node in place and leaves any later ones, so text() then returns
    // exactly the new value. When there is no text node, one is appended.
    for (QDomNode node = m_element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) {
            node.toText().setData(text);
            return;
        }
    }
    m_element.appendChild(m_document.createTextNode(text));
}
