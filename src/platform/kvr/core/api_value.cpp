// kvr/core/api_value.cpp: C shells for tables, lists and values.
#include <cstring>

#include "tlm_kvr.h"

#include "platform/kvr/core/api_guard.h"
#include "platform/kvr/core/list.h"
#include "platform/kvr/core/table.h"
#include "platform/kvr/core/xml_writer.h"

using namespace kvr;

namespace {

Table *tableOf(kvr_table t) { return checkedCast<Table>(t, Kind::Table); }
List *listOf(kvr_list l) { return checkedCast<List>(l, Kind::List); }

Value *valueOf(const void *v) {
    Object *o = checkedObject(v);
    if (!o->isValue())
        throw Error(KVR_E_INVALID_ARG, "handle is not a value");
    return static_cast<Value *>(o);
}

std::string nameOf(const char *name) {
    if (!name || !*name)
        throw Error(KVR_E_INVALID_ARG, "empty entry name");
    return name;
}

template <class F>
int setEntry(kvr_table table, const char *name, F &&makeValue) {
    return guardedValue<int>(table, 0, [&] {
        Table *t = tableOf(table);
        t->set(nameOf(name), makeValue(t->context()));
        return 1;
    });
}

}  // namespace

extern "C" {

kvr_table kvr_newTable(kvr_context context) {
    return guardedValue<kvr_table>(context, nullptr, [&] {
        return toHandle<kvr_table>(new Table(checkedCast<Context>(context, Kind::Context)));
    });
}

kvr_list kvr_newList(kvr_context context) {
    return guardedValue<kvr_list>(context, nullptr, [&] {
        return toHandle<kvr_list>(new List(checkedCast<Context>(context, Kind::Context)));
    });
}

kvr_value kvr_asValue(void *object) {
    auto *o = static_cast<Object *>(object);
    return Object::isObject(o) && o->isValue() ? toHandle<kvr_value>(o) : nullptr;
}

kvr_table kvr_asTable(kvr_value value) {
    auto *o = reinterpret_cast<Object *>(value);
    return Object::isObject(o) && o->kind() == Kind::Table ? toHandle<kvr_table>(o) : nullptr;
}

kvr_list kvr_asList(kvr_value value) {
    auto *o = reinterpret_cast<Object *>(value);
    return Object::isObject(o) && o->kind() == Kind::List ? toHandle<kvr_list>(o) : nullptr;
}

kvr_value kvr_valueClone(kvr_value value) {
    return guardedValue<kvr_value>(value, nullptr,
                                   [&] { return toHandle<kvr_value>(valueOf(value)->clone().detach()); });
}

int kvr_tableSet(kvr_table table, const char *name, kvr_value value) {
    return setEntry(table, name, [&](Context *) {
        Value *v = valueOf(value);
        if (v == reinterpret_cast<Value *>(table))
            throw Error(KVR_E_INVALID_ARG, "a table cannot hold itself");
        return Ref<Value>::share(v);
    });
}

int kvr_tableSetInt(kvr_table table, const char *name, int64_t value) {
    return setEntry(table, name, [&](Context *c) { return make<IntValue>(c, value); });
}

int kvr_tableSetDouble(kvr_table table, const char *name, double value) {
    return setEntry(table, name, [&](Context *c) { return make<DoubleValue>(c, value); });
}

int kvr_tableSetString(kvr_table table, const char *name, const char *value) {
    return setEntry(table, name, [&](Context *c) { return make<StringValue>(c, value ? value : ""); });
}

int kvr_tableSetFract(kvr_table table, const char *name, int64_t whole, int64_t num, int64_t den) {
    return setEntry(table, name, [&](Context *c) {
        if (den == 0)
            throw Error(KVR_E_INVALID_ARG, std::string("fraction with denominator 0: ") + name);
        if (den < 0) {
            num = -num;
            den = -den;
        }
        return make<FractValue>(c, whole * den + num, den);
    });
}

int kvr_tableSetData(kvr_table table, const char *name, const void *data, size_t size) {
    return setEntry(table, name, [&](Context *c) {
        if (!data && size)
            throw Error(KVR_E_INVALID_ARG, "data block without address");
        auto block = DataBlock::allocateForOverwrite(size);
        if (size)
            std::memcpy(block->data(), data, size);
        return make<DataValue>(c, block);
    });
}

int kvr_tableSetDataAdopt(kvr_table table, const char *name, void *data, size_t size, kvr_data_free_func freeFn,
                          void *opaque) {
    return setEntry(table, name, [&](Context *c) {
        if (!data && size)
            throw Error(KVR_E_INVALID_ARG, "data block without address");
        return make<DataValue>(c, std::make_shared<DataBlock>(data, size, freeFn, opaque));
    });
}

namespace {

int allocData(kvr_table table, const char *name, size_t size, void **data, bool cleared) {
    if (data)
        *data = nullptr;
    return setEntry(table, name, [&](Context *c) {
        auto block = cleared ? DataBlock::allocate(size) : DataBlock::allocateForOverwrite(size);
        if (data)
            *data = block->data();
        return make<DataValue>(c, block);
    });
}

}  // namespace

int kvr_tableAllocData(kvr_table table, const char *name, size_t size, void **data) {
    return allocData(table, name, size, data, true);
}

int kvr_tableAllocDataForOverwrite(kvr_table table, const char *name, size_t size, void **data) {
    return allocData(table, name, size, data, false);
}

int kvr_tableRemove(kvr_table table, const char *name) {
    return guardedValue<int>(table, 0, [&] { return tableOf(table)->remove(nameOf(name)) ? 1 : 0; });
}

int kvr_tableHas(kvr_table table, const char *name) {
    return guardedValue<int>(table, 0, [&] { return name && tableOf(table)->find(name) ? 1 : 0; });
}

int64_t kvr_tableGetInt(kvr_table table, const char *name, int64_t defaultValue) {
    return guardedValue<int64_t>(table, defaultValue, [&] {
        int64_t v = defaultValue;
        return name && tableOf(table)->getInt(name, v) ? v : defaultValue;
    });
}

double kvr_tableGetDouble(kvr_table table, const char *name, double defaultValue) {
    return guardedValue<double>(table, defaultValue, [&] {
        double v = defaultValue;
        return name && tableOf(table)->getDouble(name, v) ? v : defaultValue;
    });
}

const char *kvr_tableGetString(kvr_table table, const char *name, const char *defaultValue) {
    return guardedValue<const char *>(table, defaultValue, [&] {
        Value *v = name ? tableOf(table)->find(name) : nullptr;
        return v && v->kind() == Kind::String ? static_cast<StringValue *>(v)->value.c_str() : defaultValue;
    });
}

int kvr_tableGetFract(kvr_table table, const char *name, int64_t *num, int64_t *den) {
    return guardedValue<int>(table, 0, [&] {
        Value *v = name ? tableOf(table)->find(name) : nullptr;
        if (!v)
            return 0;
        int64_t n = 0, d = 1;
        if (v->kind() == Kind::Fract) {
            n = static_cast<FractValue *>(v)->num;
            d = static_cast<FractValue *>(v)->den;
        } else if (v->kind() == Kind::Int) {
            n = static_cast<IntValue *>(v)->value;
        } else {
            return 0;
        }
        if (num)
            *num = n;
        if (den)
            *den = d;
        return 1;
    });
}

int kvr_tableGetData(kvr_table table, const char *name, void **data, size_t *size) {
    if (data)
        *data = nullptr;
    if (size)
        *size = 0;
    return guardedValue<int>(table, 0, [&] {
        Value *v = name ? tableOf(table)->find(name) : nullptr;
        if (!v || v->kind() != Kind::Data)
            return 0;
        auto &block = static_cast<DataValue *>(v)->block;
        if (data)
            *data = block->data();
        if (size)
            *size = block->size();
        return 1;
    });
}

kvr_value kvr_tableGet(kvr_table table, const char *name) {
    return guardedValue<kvr_value>(table, nullptr,
                                   [&] { return toHandle<kvr_value>(name ? tableOf(table)->find(name) : nullptr); });
}

kvr_string kvr_tableToXMLString(kvr_context context, kvr_table table) {
    return guardedValue<kvr_string>(table, nullptr, [&] {
        Table *t = tableOf(table);
        Context *c = context ? checkedCast<Context>(context, Kind::Context) : t->context();
        return toHandle<kvr_string>(new StringValue(c, valueXmlDocument(*t)));
    });
}

int kvr_listAdd(kvr_list list, kvr_value value, void *) {
    return guardedValue<int>(list, 0, [&] {
        List *l = listOf(list);
        Value *v = valueOf(value);
        if (v == l)
            throw Error(KVR_E_INVALID_ARG, "a list cannot hold itself");
        if (!l->add(Ref<Value>::share(v))) {
            // Producers test for a full queue and retry later: no log line.
            l->context()->setLastError(KVR_E_FULL);
            return 0;
        }
        return 1;
    });
}

kvr_value kvr_listRemoveFirst(kvr_list list) {
    return guardedValue<kvr_value>(list, nullptr, [&] { return toHandle<kvr_value>(listOf(list)->removeFirst().detach()); });
}

int kvr_listGetEntryCount(kvr_list list) {
    return guardedValue<int>(list, 0, [&] { return listOf(list)->count(); });
}

kvr_value kvr_listGetEntry(kvr_list list, int index) {
    return guardedValue<kvr_value>(list, nullptr, [&] { return toHandle<kvr_value>(listOf(list)->entry(index)); });
}

int kvr_listSetMaxEntryCount(kvr_list list, int count) {
    return guardedCode(list, [&] { listOf(list)->setMaxCount(count > 0 ? count : 0); });
}

int kvr_listGetMaxEntryCount(kvr_list list) {
    return guardedValue<int>(list, 0, [&] { return listOf(list)->maxCount(); });
}

}  // extern "C"
