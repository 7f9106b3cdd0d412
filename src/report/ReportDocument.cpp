/*
 * Looks up named report objects through the Names index into Pages.
 */
#include "report/ReportDocument.h"

const ReportObject* ReportDocument::Find(const QString& name, ReportObjectKind kind) const {
    const auto it = Names.constFind(name);
    if (it == Names.constEnd())
        return nullptr;
    const ReportObject& object = Pages[it->Page].Objects[it->Index];
    // A missing name gives nullptr, and so does a name whose object is of another kind.
    return object.Kind == kind ? &object : nullptr;
}

ReportObject* ReportDocument::Find(const QString& name, ReportObjectKind kind) {
    return const_cast<ReportObject*>(std::as_const(*this).Find(name, kind));
}
