// Reference counting, self-references in destructors and the two casts.
#include "peru/object.h"

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/object_error.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru/type_name.h"
#include "support/counted_object.h"

namespace peru {
namespace object_test {
namespace {

using testing::CCountedObject;

class IShape : public virtual IBase {
public:
    virtual int corners() const = 0;
};

class IColour : public virtual IBase {
public:
    virtual int rgb() const = 0;
};

class CSquare : public CObject, public virtual IShape, public virtual IColour {
public:
    int corners() const override { return 4; }
    int rgb() const override { return 0xFF0000; }
};

class CPlain : public CObject {};

/// Takes and drops a reference to itself while being destroyed.
class CSelfReferencing : public CCountedObject {
public:
    ~CSelfReferencing() override { P<CSelfReferencing> self(this); }
};

/// Refuses IColour although its class derives from it, and offers a
/// delegate or a candidate chain when asked for IShape.
class CPicky : public CObject, public virtual IColour {
public:
    int rgb() const override { return 1; }
    bool queryCast(const std::type_info& type, IBase*& delegate,
                   SCastCandidate*& candidates) override {
        if (type == typeid(IColour))
            return false;
        if (type == typeid(IShape)) {
            if (m_delegate)
                delegate = m_delegate;
            else
                candidates = &m_chain;
        }
        return true;
    }
    IBase* m_delegate = nullptr;
    SCastCandidate m_chain;
};

TEST(CObjectTest, LastReleaseDestroysOnceEvenWithSelfReferenceInDestructor) {
    int before = CCountedObject::destroyed();
    {
        P<CSelfReferencing> object;
        object.attach(new CSelfReferencing());
        EXPECT_EQ(1, object->count());
        P<CSelfReferencing> copy = object;
        EXPECT_EQ(2, object->count());
    }
    EXPECT_EQ(before + 1, CCountedObject::destroyed());
}

TEST(CObjectTest, CopyStartsWithItsOwnCount) {
    P<CCountedObject> original = newObject<CCountedObject>();
    P<CCountedObject> second = original;
    P<CCountedObject> copy = newObject<CCountedObject>(*original);
    EXPECT_EQ(2, original->count());
    EXPECT_EQ(1, copy->count());
}

TEST(CObjectTest, DescriptionIsTheTypeNameAndObject) {
    P<CPlain> plain = newObject<CPlain>();
    EXPECT_TRUE(plain->getDescription() == getTypeName(typeid(CPlain)) + " object");
    EXPECT_TRUE(plain->getDescription() ==
                String("peru::object_test::(anonymous namespace)::CPlain object"));
}

TEST(CastTest, CastsBetweenInterfacesOfOneObject) {
    P<CSquare> square = newObject<CSquare>();
    IShape* shape = square.get();
    IColour* colour = cast<IColour>(shape);
    ASSERT_NE(nullptr, colour);
    EXPECT_EQ(0xFF0000, colour->rgb());
    EXPECT_EQ(static_cast<IBase*>(square.get()), cast<IBase>(colour));
    EXPECT_EQ(colour, query<IColour>(shape));
}

TEST(CastTest, NullGivesNullAndUnrelatedTypeRaisesOrAnswersNull) {
    EXPECT_EQ(nullptr, cast<IShape>(nullptr));
    EXPECT_EQ(nullptr, query<IShape>(nullptr));
    P<CPlain> plain = newObject<CPlain>();
    EXPECT_EQ(nullptr, query<IShape>(plain.get()));
    try {
        cast<IShape>(plain.get());
        FAIL() << "no error raised";
    } catch (const CCastError& error) {
        EXPECT_TRUE(error.getType() == String("Cast error"));
        EXPECT_TRUE(error.getText() == String("Error casting a '") + getTypeName(typeid(CPlain)) +
                                           "' object to '" + getTypeName(typeid(IShape)) + "'.");
        EXPECT_EQ(static_cast<IBase*>(plain.get()), error.getObject());
    }
}

TEST(CastTest, RefusalDelegatesAndCandidates) {
    P<CPicky> picky = newObject<CPicky>();
    EXPECT_EQ(nullptr, query<IColour>(picky.get()));
    EXPECT_THROW(cast<IColour>(picky.get()), CCastError);

    P<CSquare> square = newObject<CSquare>();
    picky->m_chain.candidate = square.get();
    EXPECT_EQ(static_cast<IShape*>(square.get()), cast<IShape>(picky.get()));
    EXPECT_EQ(static_cast<IShape*>(square.get()), query<IShape>(picky.get()));

    picky->m_delegate = square.get();
    EXPECT_EQ(static_cast<IShape*>(square.get()), query<IShape>(picky.get(), true));
    EXPECT_EQ(nullptr, query<IShape>(picky.get(), false));
    EXPECT_EQ(static_cast<IShape*>(square.get()), cast<IShape>(picky.get()));
}

}  // namespace
}  // namespace object_test
}  // namespace peru
