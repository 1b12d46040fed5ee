/*
 * Implements a handle on one element of a QDomDocument: LoadXML parses a file into the handle, the
 * getters walk child elements and read their tag and text, and SetValue rewrites an element's
 * text. Every child handle carries the same document as the one it came from, and SaveXML
 * serialises that whole document, not just the handle's element.
 */
#include "toolkit/core/cgenericds.h"

#include <QFile>
#include <QSaveFile>

namespace MovraGUIToolkit {

CGenericDS::CGenericDS(const QDomDocument &document, const QDomElement &element)
    : m_document(document)
    , m_element(element)
{
}

bool CGenericDS::LoadXML(const QString &path)
{
    QFile file(path);
    // An empty path or a file that cannot be opened returns before anything is assigned, so the
    // handle keeps its previous document and element.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    // A parse failure also leaves the handle unchanged, because the new document is only assigned
    // after setContent succeeds.
    if (!document.setContent(&file))
        return false;
    m_document = document;
    m_element = document.documentElement();
    // A document without a root element still replaces the old one, but the call reports false and
    // the handle is then null.
    return !m_element.isNull();
}

bool CGenericDS::SaveXML(const QString &path) const
{
    if (m_document.isNull())
        return false;
    // Each step checked: QSaveFile's commit() alone misses a write that
    // failed in its buffer, and would swap in a cut file.
    QSaveFile file(path);
    // Each nesting level is indented by four spaces.
    const QByteArray bytes = m_document.toByteArray(4);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int CGenericDS::GetChildrenCount() const
{
    int count = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ++count;
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    int position = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // A negative index or one past the last child never matches, so the loop ends and a null
        // handle comes back.
        if (position++ == index)
            return CGenericDS(m_document, child);
    }
    return CGenericDS(m_document, QDomElement());
}

CGenericDS CGenericDS::GetChildByName(const QString &name) const
{
    // Only the first child element with that tag name; when there is none the handle is null.
    return CGenericDS(m_document, m_element.firstChildElement(name));
}

QString CGenericDS::GetName() const
{
    return m_element.tagName();
}

QString CGenericDS::GetValue() const
{
    return m_element.text();
}

bool CGenericDS::SetValue(const QString &value)
{
    if (m_element.isNull())
        return false;
    // Every child node is removed, child elements included, so afterwards the element holds
    // exactly one text node.
    while (!m_element.firstChild().isNull())
        m_element.removeChild(m_element.firstChild());
    m_element.appendChild(m_document.createTextNode(value));
    return true;
}

} // namespace MovraGUIToolkit
